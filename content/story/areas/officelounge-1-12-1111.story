@scene officelounge
@music comic
Sera.neutral: There's a chore wheel now. Spin it.
| 当番ルーレットを作った。回して。
Zadadu.laugh: HYAAA!
| おりゃあ！
> Some time passes. The wheel begins to smoke.
| しばらく経った。ルーレットから煙が出始めた。
Grace.happy: Nobody has to do anything till it stops, right?
| 止まるまでは、誰も何もしなくていいんだよね？
Hakuno.happy: I'll put the kettle on it.
| 上にやかんを置いておきますね。
@call Shared.BackToHub
@EndArea
