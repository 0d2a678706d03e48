; The Prompt Book
@scene officestage
@music sad
>> Recovered from the ashes: the stage manager's book for the last performance.
| 灰の中から復元。最終公演の進行台本。
>> 11:52. Final number. House full but for A1. The drummer is early.
| 二十三時五十二分。最後の曲。Aの１番を除き満席。ドラムが走る。
>> 11:54. Stand by, second twin. Stand by, marquee. Stand by, sunrise.
| 二十三時五十四分。双子の妹、スタンバイ。看板、スタンバイ。日の出、スタンバイ。
>> 11:55. Singer takes the high B. Host raises arm. On the host's signal, all go.
| 二十三時五十五分。歌手、高いシ。司会、腕を上げる。司会の合図で、すべて同時に。
>> 11:55. Holding.
| 二十三時五十五分。待機。
>> 11:55. Holding. It is a lovely note.
| 二十三時五十五分。待機。いい音だ。
>> The same entry fills four hundred pages. On the last, in pencil: "Nobody has the heart to tell him."
| 同じ記入が四百ページ続く。最後のページに鉛筆で。「誰も、あの人に言い出せない」。
@call Shared.BackToHub
@EndLostData
