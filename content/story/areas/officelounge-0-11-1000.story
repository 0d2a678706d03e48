@scene officelounge
@music calm
Grace.happy: This book's so good. I've read it eleven times.
| この本、すっごくいいよ。十一回読んだ。
Joker.neutral: Who did it, in the end?
| 結局、犯人は誰なんです？
Grace.neutral: No idea. I stop when the detective gets everyone into the drawing room.
| 知らない。探偵がみんなを居間に集めたところでやめるから。
Joker.surprised: That is the very worst place to stop.
| いちばんやめてはいけない所ですよ。
Grace.happy: It's the best! They're all together, and nobody's been arrested.
| いちばんいい所だよ！　みんな揃ってて、誰も捕まってないもん。
@call Shared.BackToHub
@EndArea
