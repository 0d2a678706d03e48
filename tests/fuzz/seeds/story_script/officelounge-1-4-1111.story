@scene officelounge
@music comic
Grace.determined: Since the quiz I've been studying. Ask me anything.
| クイズ以来、勉強してるんだ。何でも聞いて。
Sera.neutral: Speed of sound.
| 音速は？
Grace.smug: Depends who's playing.
| 演奏する人による。
Zadadu.laugh: She's RIGHT!
| 正解だ！
Hakuno.neutral: In this room, I'm afraid she is.
| 残念ながら、この部屋では正解です。
@call Shared.BackToHub
@EndArea
