@scene officestage
@music comic
Zadadu.determined: {Joker}! Listen to this. I've been working on playing quietly.
| {Joker}！　聞いてくれ。小さい音の練習をしたんだ。
@sound crash
> Plaster drifts down from the balcony.
| 二階席から、漆喰がぱらぱらと落ちてくる。
Joker.worried: That was quietly?
| 今のが、小さい音？
Zadadu.smug: The balcony's still up, isn't it?
| 二階席、まだついてるだろ？
@call Shared.BackToHub
@EndArea
