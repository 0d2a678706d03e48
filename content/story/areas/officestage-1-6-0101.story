@scene officestage
@music calm
Sera.neutral: Hakuno, I need a minute of room tone. Just the theatre, being empty.
| ハクノ、一分だけ環境音を録る。からっぽの劇場の音。
> The two of them listen. Somewhere a seat creaks, remembering someone.
| ふたりは耳を澄ます。どこかで座席が、誰かを思い出してきしんだ。
Hakuno.happy: What do you use it for?
| 何に使うんですか？
Sera.sad: Patching gaps. And so there's a copy.
| 隙間を埋めるのに。それと、控えを残すため。
Hakuno.neutral: I'll keep it somewhere dry.
| 湿気のないところで、お預かりしますね。
@call Shared.BackToHub
@EndArea
