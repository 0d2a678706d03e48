@scene officelocker
@music calm
Sera.neutral: You got rained on. Sit. I've set the iron to low.
| 雨に降られたのね。座って。アイロンは低温にしてある。
Hakuno.surprised: You never asked why I need ironing.
| どうしてアイロンが要るのか、一度も聞きませんね。
Sera.neutral: You never asked what's in my coat.
| あなたも、私のコートの中身を聞かない。
Hakuno.happy: It's paper. It told me ages ago. It's very sorry about what's written on it.
| 紙ですから。ずっと前に本人から聞きました。書いてある内容を、とても申し訳ながっています。
Sera.sad: ...Tell it that it's not its fault. Other arm.
| ……あなたのせいじゃないと伝えて。はい、反対の腕。
@call Shared.BackToHub
@EndArea
