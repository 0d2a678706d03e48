@scene officelounge
@music calm
> Zadadu is reading a comic aloud, doing all the voices, and holding it open at belt height.
| ザダドゥが漫画を音読している。全員の声を演じ分け、本は腰の高さに広げて。
Joker.thinking: Is that comfortable?
| その姿勢、つらくないですか？
Zadadu.happy: It's how I learned! It's got to be where the lantern can see.
| これで覚えたからな！　ランタンから見える位置じゃねえと。
Zadadu.worried: For light. So the light can see the page. That's how light works.
| 明かりのためだぞ。光にページが見えるように。光ってそういうもんだろ。
Joker.happy: Do go on. I want to know if the pirate lives.
| 続けてください。海賊が助かるか気になります。
@call Shared.BackToHub
@EndArea
