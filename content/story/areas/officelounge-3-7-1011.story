@scene officelounge
@music calm
> The twins have fallen asleep back to back. The lantern stands on the table with its door open.
| 双子が背中合わせで眠っている。ランタンは戸を開けたまま、卓の上にある。
Grace.happy: What do we keep in it now?
| あれ、これから何を入れる？
Hakuno.happy: She asked for biscuits. She says it ought to have a nice life too.
| ビスケットがいいそうです。ランタンにも幸せになってほしい、と。
Zadadu.happy: Mmf... you there?
| んん……いるか？
Hitori.happy: ...Still here. Go to sleep.
| ……いるよ。寝て。
Grace.sad: That's the ninth time. I could listen to it all night.
| これで九回目。一晩じゅう聞いてられる。
@call Shared.BackToHub
@EndArea
