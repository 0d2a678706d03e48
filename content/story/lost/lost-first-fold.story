; The First Fold
@scene archive
@music calm
> Someone is sitting on the archive floor, folding a page with one hand. The other is raised above his head.
| 書庫の床で、誰かが片手で紙を折っている。もう片方の手は、頭上に掲げたままだ。
Stranger: I shall not read you. I shall just put you somewhere safe. There. That is a sort of elbow.
| 読んだりしないよ。安全な所にしまうだけだ。ほら。肘のようなものができた。
Stranger: You will want to see. And something for the draughts. I am sorry about the hair, I got carried away.
| 目も見えたほうがいいね。すきま風よけも。髪はすまない、興が乗ってしまった。
Hakuno.surprised: ...Good evening. Am I overdue?
| ……こんばんは。わたし、延滞していますか？
Stranger: Never. Here are the offcuts, for company. I must go up now, and I do not think I can come down again.
| とんでもない。切れ端をあげよう、話し相手に。私は上へ行く。もう降りてこられないと思う。
Hakuno.happy: Mind the stairs.
| 階段、お気をつけて。
> He had meant to hide an ending. It did not occur to him that he had begun something.
| 彼は終わりを隠したつもりだった。何かを始めてしまったとは、思いもしなかった。
@call Shared.BackToHub
@EndLostData
