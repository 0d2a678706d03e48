@scene officelounge
@music comic
Grace.smug: Pass the salt, my engineer.
| お塩とって、うちの技師さん。
Sera.angry: I said it once. Under fire.
| 一回言っただけ。しかも交戦中に。
Grace.laugh: I've had it put on a badge. "Sera's Singer."
| バッジにしたよ。「セラのうちの歌手」。
Sera.neutral: It's crooked. Come here.
| 曲がってる。こっち来て。
> She straightens it. You notice that she does not take it off.
| 彼女はバッジをまっすぐに直した。外しはしなかった。
@call Shared.BackToHub
@EndArea
