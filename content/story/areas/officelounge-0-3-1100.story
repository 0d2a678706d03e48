@scene officelounge
@music comic
Sera.angry: Someone has eaten my pudding. It was labelled.
| 誰かが私のプリンを食べた。ラベルを貼ってあったのに。
Grace.smug: Lots of things say "DANGER, HIGH EXPLOSIVE" around here.
| ここ、「危険・爆発物」って書いてあるもの多いしね。
Sera.neutral: I didn't say what the label said.
| ラベルの文面は言ってない。
Grace.worried: ...I left you the last bite.
| ……最後のひと口は残したよ。
Sera.neutral: You always do. I have never worked out if it's manners.
| いつもそう。それが礼儀なのかどうか、いまだにわからない。
@call Shared.BackToHub
@EndArea
