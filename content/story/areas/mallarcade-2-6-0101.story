@scene mallarcade
@music comic
Sera.angry: The claw loses grip at 80% of the lift. It's fraud, with a jingle.
| 持ち上げの八割でアームが緩む。BGMつきの詐欺ね。
Hakuno.neutral: You've spent eleven coins on that penguin.
| そのペンギンに、もう十一枚使っていますよ。
Sera.determined: It isn't about the penguin. He just has a very sensible face.
| ペンギンの問題じゃない。ただ、とても分別のある顔をしてる。
@sound paper
> A paper bird climbs in through the prize chute and pushes. Hakuno studies the ceiling.
| 紙の鳥が取り出し口から入りこみ、押した。ハクノは天井を眺めている。
Sera.happy: Persistence.
| 粘り勝ちね。
@call Shared.BackToHub
@EndArea
