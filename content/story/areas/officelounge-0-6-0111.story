@scene officelounge
@music daytime
Zadadu.thinking: If you two had to fight, who'd win?
| おまえらが戦ったら、どっちが勝つ？
Sera.neutral: I have forty kilos of dynamite.
| 私にはダイナマイトが四十キロある。
Hakuno.happy: And I know where everyone sleeps, and what they borrowed at fourteen.
| わたしは全員の寝床と、十四歳のときに借りた本を知っています。
Sera.worried: ...Hakuno.
| ……ハクノの勝ち。
Zadadu.surprised: What did you BORROW?
| おまえ、何借りたんだよ！？
@call Shared.BackToHub
@EndArea
