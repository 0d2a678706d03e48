@scene officelounge
@music comic
Grace.smug: I can't come to rehearsal. I'm being an enigma.
| 練習には行けない。いま、謎めいてるところだから。
Sera.neutral: You've had those sunglasses on for three days, in a city with no sun.
| 太陽のない街で、もう三日もサングラスをかけてる。
Grace.smug: And I've never seen things more clearly, Sera.
| こんなに物事がよく見えるのは初めてだよ、セラ。
Hakuno.worried: That's the coat stand, Grace.
| それはコート掛けです、グレイスさん。
Sera.neutral: Let her go on. It's getting more out of her than I do.
| 続けさせて。私より本音を引き出してる。
@call Shared.BackToHub
@EndArea
