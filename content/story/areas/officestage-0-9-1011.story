@scene officestage
@music comic
Grace.determined: Trust fall! Zadadu, you catch. Hakuno, you fall.
| 信頼ゲーム！　ザダドゥが受け止める役、ハクノが倒れる役ね。
Hakuno.neutral: All right. Here I go.
| わかりました。いきます。
> She tips backward and drifts from side to side, settling some time later in row C.
| 彼女は後ろに倒れ、左右にひらひら揺れて、しばらくしてからC列に着地した。
Zadadu.surprised: How much do you WEIGH?
| おまえ、体重いくつだ！？
Hakuno.happy: Eighty grams per square metre. Isn't everyone?
| 一平方メートルあたり八十グラムです。みなさん違うんですか？
@call Shared.BackToHub
@EndArea
