@scene mallarcade
@music comic
Grace.happy: Photo booth! Squeeze in. It makes your eyes huge.
| プリントシール撮ろう！　寄って寄って。目がおっきくなるよ。
Hakuno.surprised: With my glasses, is that safe?
| この眼鏡で、安全でしょうか？
@sound click
Grace.surprised: ...It's just two eyes. I'm not even in it.
| ……目しか写ってない。あたしがいない。
Hakuno.happy: It's the first record of me that I didn't write myself. May I keep all sixteen?
| 自分で書いたのではない、初めてのわたしの記録です。十六枚全部いただいても？
@call Shared.BackToHub
@EndArea
