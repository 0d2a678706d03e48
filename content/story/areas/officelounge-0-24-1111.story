@scene officelounge
@music comic
Grace.determined: Card night! Loser mops the stage.
| トランプ大会！　負けた人が舞台のモップがけね。
Zadadu.laugh: I've got a TERRIBLE hand! I mean, hmm.
| ひっでえ手だ！　じゃなくて、ふーむ。
Sera.neutral: Hakuno, the cards are walking over to you.
| ハクノ、カードがそっちへ歩いていってる。
Hakuno.happy: I can't help it if paper likes me.
| 紙に好かれるのは、わたしのせいではありません。
Joker.sad: And why does everyone keep trying to get rid of the one with my face on?
| それより、なぜ皆さん、私の顔の札を押しつけ合うんです？
@call Shared.BackToHub
@EndArea
