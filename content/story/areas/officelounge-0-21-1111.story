@scene officelounge
@music comic
Hakuno.happy: I've made tea. It's from a recipe in a sea shanty.
| お茶をいれました。舟歌に出てくるレシピです。
Grace.worried: Why is it going in and out?
| なんで満ちたり引いたりしてるの？
Sera.neutral: It's tidal. Drink on the ebb.
| 潮汐がある。引き潮のときに飲んで。
Zadadu.surprised: There's a little guy in mine! He's waving!
| オレのに小さいおっさんがいる！　手ぇ振ってる！
Hakuno.worried: Oh dear. That isn't waving.
| あら。それは溺れています。
@call Shared.BackToHub
@EndArea
