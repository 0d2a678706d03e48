@scene officelounge
@music daytime
Hitori.happy: I've made a list of things to try. Stairs. Hiccups. Being in the way.
| やってみたいことリストを作った。階段。しゃっくり。人の邪魔になること。
Zadadu.laugh: I can teach you ALL of those!
| 全部オレが教えてやれる！
Hakuno.happy: What's this last one, crossed out?
| 最後の、消してあるのは何ですか？
Hitori.neutral: "Be asked what I think." It happened already. It was tiring.
| 「意見を聞かれる」。もう叶った。疲れた。
Grace.happy: Hitori, you're blocking the fridge.
| ヒトリ、冷蔵庫の前、邪魔だよ。
Hitori.laugh: ...Oh, that's lovely.
| ……ああ、いいね、これ。
@call Shared.BackToHub
@EndArea
