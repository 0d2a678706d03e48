@scene mall
@music calm
Hakuno.neutral: They've changed the sign. "Closing down: time is actually passing."
| 貼り紙が変わっています。「閉店セール・本当に時間が進みました」。
Grace.sad: My sock shop. The owner's thrilled. She wants to go and see her sister.
| あたしの靴下屋さん。店長、大喜びなんだ。妹に会いに行きたいんだって。
Hakuno.neutral: How many odd ones do you have?
| 片方だけのは、何枚あるんですか？
Grace.neutral: Four hundred and six. ...Hakuno, would you come in with me? I think I'll buy one pair.
| 四百六枚。……ハクノ、いっしょに入ってくれる？　一足だけ、揃いで買ってみる。
Hakuno.happy: I'll hold the other sock.
| もう片方は、わたしが持ちますね。
@call Shared.BackToHub
@EndArea
