@scene officelounge
@music calm
> Grace is asleep across Sera's legs. Sera is soldering at arm's length, very slowly.
| グレイスがセラの膝で眠っている。セラは腕をいっぱいに伸ばし、そろそろとはんだづけをしている。
Joker.neutral: Shall I move her?
| どかしましょうか？
Sera.neutral: No. I lost feeling an hour ago. It's improving my concentration.
| いい。一時間前に感覚がなくなった。集中力が上がる。
Grace.happy: Mmm... more reverb...
| むにゃ……リバーブもっと……
Sera.happy: No.
| だめ。
@call Shared.BackToHub
@EndArea
