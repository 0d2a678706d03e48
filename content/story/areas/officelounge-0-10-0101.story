@scene officelounge
@music calm
> Sera and Hakuno have been sitting at opposite ends of the sofa for two hours without a word.
| セラとハクノは、ソファの両端に座ったまま、二時間ひと言も話していない。
Joker.worried: Have you two quarrelled?
| けんかでもしたんですか？
Sera.angry: We were having a wonderful time.
| 最高に盛り上がってたのに。
Hakuno.happy: It's all right. We can start again from the beginning.
| 大丈夫です。また最初からやりましょう。
@call Shared.BackToHub
@EndArea
