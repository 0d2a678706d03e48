@scene officelounge
@music calm
Sera.neutral: Your temperature is down half a degree since the organ.
| オルガンの一件から、体温が〇・五度下がってる。
Zadadu.surprised: You take my temperature?
| オレの体温、測ってんの？
Sera.neutral: I keep my coffee on your hat. It's been lukewarm.
| あなたの帽子でコーヒーを保温してる。最近ぬるい。
Zadadu.happy: Aw. You're worried.
| へへ。心配してんだ。
Sera.worried: About the coffee. Eat this. And this. Put your scarf on properly.
| コーヒーをね。これ食べて。これも。マフラーちゃんと巻いて。
@call Shared.BackToHub
@EndArea
