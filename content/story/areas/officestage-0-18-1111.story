@scene officestage
@music comic
Grace.determined: We need a finishing pose. Well, a continuing pose. On three!
| 決めポーズ作ろう。決めないポーズでもいいけど。せーの！
Zadadu.laugh: VOLCANO!
| 火山！
Hakuno.happy: Semicolon.
| セミコロンです。
Sera.neutral: This is my pose.
| これが私のポーズ。
Joker.thinking: You're standing normally, with your fingers in your ears.
| 耳をふさいで、ふつうに立っているだけですが。
@sound boom
Sera.smug: And that's why.
| 理由はこれ。
@call Shared.BackToHub
@EndArea
