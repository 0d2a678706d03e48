@scene mall
@music comic
Zadadu.surprised: A scented candle shop. Hakuno. They've got my cousins in JARS.
| アロマキャンドルの店だ。ハクノ。親戚が瓶詰めにされてる。
Hakuno.sad: I know how you feel. I can't go past the paper napkins.
| わかります。わたしも紙ナプキン売り場の前は通れません。
Zadadu.sad: This one's called "Linen Whisper." He was probably a Dave.
| こいつ「リネンのささやき」だってよ。本名はたぶんタケシだ。
Hakuno.happy: Let's buy him, and call him Dave.
| 買って帰って、タケシと呼んであげましょう。
@call Shared.BackToHub
@EndArea
