@scene officelocker
@music calm
Joker.neutral: You have two lockers, Zadadu.
| ザダドゥ、ロッカーをふたつ使っていますね。
Zadadu.neutral: That one's being saved.
| そっちは、とってあるんだ。
> It is dusted. There is a hanger in it, and a small mirror stuck at exactly his height.
| 埃ひとつない。ハンガーが一本と、ちょうど彼の背の高さに貼った小さな鏡。
Joker.happy: Then I'll mark it as taken.
| では、使用中と書いておきましょう。
Zadadu.happy: ...You're all right, you know that?
| ……あんた、いいやつだな。
@call Shared.BackToHub
@EndArea
