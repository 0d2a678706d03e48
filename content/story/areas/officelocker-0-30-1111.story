@scene officelocker
@music daytime
Joker.neutral: Does anyone have a ritual before going on?
| 本番前のおまじないは、ありますか？
Grace.happy: I tell my reflection she's doing great.
| 鏡のあたしに「いけてるよ」って言う。
Zadadu.happy: I say "we're on" to the lantern.
| ランタンに「出番だぞ」って言う。
Hakuno.happy: I make sure my glasses are there, by looking through them.
| 眼鏡があるかどうか、眼鏡で見て確かめます。
Sera.neutral: Superstition. I just count the three of you. Twice.
| 迷信ね。私は三人いるか数えるだけ。二回。
@call Shared.BackToHub
@EndArea
