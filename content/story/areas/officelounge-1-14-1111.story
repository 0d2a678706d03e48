@scene officelounge
@music daytime
Grace.happy: We don't know your birthday, so we've decided it's now!
| 誕生日がわからないから、今ってことにした！
Sera.neutral: The date never changes, so the odds are all or nothing.
| 日付が変わらない以上、当たるか外れるかの二択。
Zadadu.laugh: I lit the candles! By accident! While they were in the box!
| 蝋燭はオレがつけた！　うっかり！　箱に入ったまま！
Hakuno.happy: We got you half a card. To match.
| カードは半分にしておきました。おそろいです。
Joker.sad: It's the best one I can remember.
| 覚えているかぎり、最高の誕生日です。
@call Shared.BackToHub
@EndArea
