@scene officestage
@music comic
Zadadu.happy: I named all my drums! Boom, Other Boom, Steve, and The Widowmaker.
| 太鼓全部に名前つけた！　ドン、もうひとつのドン、スティーブ、それと「未亡人製造機」。
Joker.worried: Which is The Widowmaker?
| どれが未亡人製造機です？
Zadadu.neutral: The triangle.
| トライアングル。
Joker.thinking: ...I won't ask. What about the small one you never hit?
| ……聞かないでおきます。一度も叩かない、その小さいのは？
Zadadu.happy: That's not mine. I just keep it tuned.
| それはオレのじゃねえ。チューニングだけしてる。
@call Shared.BackToHub
@EndArea
