@scene officelounge
@music comic
Joker.neutral: For the posters, I need to know how we pronounce RTORVE.
| ポスターのために、RTORVEの読み方を決めたいのですが。
Grace.happy: "Ar-torv!" Like a seal who's pleased to see you.
| 「アートーヴ！」　うれしいアシカみたいに。
Zadadu.laugh: You just roll the R until somebody stops you!
| 誰かに止められるまで、巻き舌を続けるんだよ！
Hakuno.neutral: I'd always assumed it was silent.
| 全部、黙字だと思っていました。
Sera.neutral: I say "work."
| 私は「職場」と読んでる。
@call Shared.BackToHub
@EndArea
