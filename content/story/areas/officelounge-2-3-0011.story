@scene officelounge
@music calm
Zadadu.thinking: Hakuno. If you never got a childhood, we could do one now. It's mostly jumping off stuff.
| ハクノ。子ども時代がねえなら、今からやろうぜ。だいたい何かから飛び降りるだけだ。
Hakuno.surprised: Is there a reading list?
| 課題図書はありますか？
Zadadu.happy: Nope. Get on the sofa. The floor's lava.
| ねえよ。ソファに乗れ。床は溶岩な。
Hakuno.worried: It's carpet. ...Oh. Oh no. {Joker} is standing in it.
| 絨毯ですが。……あ。大変。{Joker}が浸かっています。
Joker.sad: Tell my story.
| 私のことを、語り継いでください。
Hakuno.laugh: I'm being six! It's marvellous!
| わたし、六歳をやっています！　すばらしいです！
@call Shared.BackToHub
@EndArea
