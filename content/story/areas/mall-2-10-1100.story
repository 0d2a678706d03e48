@scene mall
@music daytime
Grace.surprised: Sera! The moonlight dress! You're wearing it OUTSIDE!
| セラ！　月光のドレス！　外で着てる！
Sera.neutral: It's a wear test. Stop circling.
| 着用試験。まわりを回らないで。
Grace.happy: You look like the reason wolves do that.
| 狼が吠えたくなる気持ち、わかった。
Sera.worried: ...It has pockets. For detonators.
| ……ポケットもある。雷管用の。
Grace.laugh: You've gone pink! It's a lunar eclipse!
| 赤くなった！　月食だ！
@call Shared.BackToHub
@EndArea
