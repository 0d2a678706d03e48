@scene officelounge
@music calm
Zadadu.thinking: {Joker}, is it weird, not remembering stuff?
| {Joker}、何も覚えてないって、変な感じか？
Joker.neutral: Like being half of a conversation.
| 会話の片側だけになったような気分です。
Zadadu.sad: Yeah. Like you keep leaving gaps for somebody else to talk in.
| ああ。誰かがしゃべるぶんの間を、つい空けちまうんだよな。
Joker.surprised: You leave gaps?
| あなたが、間を？
Zadadu.laugh: They're real small! You gotta listen!
| すげえ短いんだよ！　よく聞け！
@call Shared.BackToHub
@EndArea
