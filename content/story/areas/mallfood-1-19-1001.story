@scene mallfood
@music calm
Hakuno.neutral: Grace, you've left one noodle. You always leave one.
| グレイスさん、一本残っていますよ。いつも一本だけ。
Grace.happy: That way it's still dinner, and we're still having it.
| こうしとけば、まだ晩ごはん中でしょ。いっしょに。
Udo: I've got two thousand of her bowls out the back. Can't wash them. She's not finished.
| 裏にこの子の丼が二千杯あるよ。洗えやしない。まだ食事中だからね。
Hakuno.happy: Then I've been at dinner with you for years. How nice.
| では、もう何年もご一緒しているんですね。うれしいです。
@call Shared.BackToHub
@EndArea
