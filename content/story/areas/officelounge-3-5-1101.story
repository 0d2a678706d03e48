@scene officelounge
@music comic
Grace.angry: Hakuno. You said "later." It's later. You're a PAGE?
| ハクノ。「あとで」って言ったよね。もうあとだよ。ページってどういうこと！？
Hakuno.neutral: Yes. I hope it won't change anything.
| はい。これまでどおりにしていただけると。
Grace.sad: I've put drinks down on you!
| あたし、ハクノの上にコップ置いたことある！
Sera.neutral: You've put drinks down on all of us.
| 全員の上に置いてる。
Hakuno.happy: I kept the ring. It was the night you first called me your friend.
| 輪じみは残してあります。初めて友だちと呼んでくれた夜のなので。
@call Shared.BackToHub
@EndArea
