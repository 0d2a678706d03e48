@scene officestage
@music calm
Grace.neutral: This bit of tape is my mark. I've stood here so long there's a dent.
| このテープがあたしの立ち位置。長く立ちすぎて、へこんでるの。
Joker.thinking: It's very deep. As if someone were standing in it now.
| ずいぶん深い。今も誰かが立っているみたいだ。
Grace.worried: Yeah. Sometimes when I step in, it's already warm.
| うん。ときどき、乗る前からあったかいんだよね。
Grace.laugh: Old buildings, eh? Come on, I'll race you to literally anywhere else!
| 古い建物だからね！　ほら、ここ以外のどこかまで競走！
@call Shared.BackToHub
@EndArea
