@scene street
@music calm
Zadadu.sad: This is where the bus stop was. I still come and wait sometimes.
| ここにバス停があったんだ。今でもたまに待ちに来る。
Hakuno.neutral: I brought its song. It only had one line. Shall we?
| あの子の歌を持ってきました。一行しかないんですけど。歌いますか？
Zadadu.happy: "Oh, Number Nine, Municipal Depot via Gasworks..." Man. It really doesn't rhyme.
| 「ああ九番、ガス工場経由、市営車庫前ゆき……」。ほんと韻踏めねえな。
> Very faintly, for as long as they sing, there is a timetable.
| ふたりが歌っているあいだだけ、うっすらと時刻表が見えた。
Hakuno.happy: It's late.
| 遅れていますね。
@call Shared.BackToHub
@EndArea
