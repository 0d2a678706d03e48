@scene mallfood
@music calm
Grace.neutral: It's weird, ordering six bowls and seeing six get eaten.
| 六杯頼んで六杯なくなるの、変な感じ。
Sera.neutral: You ordered his the entire time he was gone.
| あの子がいないあいだも、ずっと頼んでたものね。
Grace.sad: Well, you kept his channel open. I saw the little light.
| セラだって、あいつのチャンネル切らなかったでしょ。ランプついてたもん。
Sera.neutral: The switch was stiff.
| スイッチが固かったの。
Grace.happy: Yeah. So was the menu.
| うん。メニューも固かった。
@call Shared.BackToHub
@EndArea
