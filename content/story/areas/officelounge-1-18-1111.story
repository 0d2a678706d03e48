@scene officelounge
@music daytime
Joker.neutral: Group photograph. Everyone look natural.
| 集合写真です。皆さん、自然に。
Zadadu.worried: Wait, get the lantern in! Higher! That's its good side!
| 待て、ランタンも入れろ！　もっと上！　そっちが利き顔だ！
Hakuno.worried: If I turn sideways I shan't come out.
| 横を向くと、わたし写らないんです。
Sera.neutral: Who set the flash? I'd left that charge for something else.
| 誰がフラッシュを？　その火薬、別の用事に取ってあったのに。
@sound boom
Grace.laugh: It's just five white shapes screaming. It's so us. Frame it!
| 白い影が五つ叫んでるだけだ。あたしたちらしい。飾ろう！
@call Shared.BackToHub
@EndArea
