@scene mallarcade
@music comic
Grace.surprised: There's a rhythm game with US in it!
| あたしたちが出てる音ゲーがある！
Sera.neutral: You tap four lanes with one hand and dodge with the other. No one could play this.
| 片手で四レーンを叩いて、もう片方でよける。こんなの誰にもできない。
Hakuno.worried: Imagine it, though. Some poor person, doing all our work with their thumbs.
| でも想像してください。どこかの気の毒な方が、親指でわたしたちの仕事を全部。
Grace.happy: I hope they know they're doing great.
| すごく上手だよって、伝わってるといいな。
> For some reason, all three of them look at you.
| なぜか、三人ともあなたを見た。
@call Shared.BackToHub
@EndArea
