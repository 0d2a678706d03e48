@scene officestage
@music comic
Grace.determined: Let's swap! I'll drum, Hakuno sings, Zadadu minds the archive.
| 交代してみよう！　あたしがドラム、ハクノが歌、ザダドゥが書庫。
Zadadu.laugh: SHHHHHH!
| しーーーーーっ！！
Hakuno.surprised: I've never been shushed off my feet before.
| 「しーっ」で吹き飛ばされたのは初めてです。
Grace.worried: And I've been doing this drum roll for ten minutes. How do you get out of them?
| あたしはもう十分もドラムロールしてる。これ、どうやって抜けるの？
Hakuno.neutral: I think we were filed correctly the first time.
| 最初の分類で合っていたようですね。
@call Shared.BackToHub
@EndArea
