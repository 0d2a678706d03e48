@scene officelocker
@music calm
Hitori.surprised: This locker has my name in it. Under the paint. It's really old.
| このロッカー、ボクの名前がある。ペンキの下に。すごく古い。
Hakuno.happy: He asked me how to spell it on his first night.
| 最初の夜に、書き方を聞かれました。
Sera.neutral: He had me oil the hinge every month.
| 蝶番には毎月、油を差すよう頼まれてた。
Grace.happy: We all thought it was a brand of drum.
| みんな、ドラムのメーカー名だと思ってた。
Hitori.sad: ...I'm going to get inside it for a bit. It's not sad. I just like small rooms.
| ……ちょっと中に入ってる。悲しいんじゃないよ。狭い部屋が好きなだけ。
@call Shared.BackToHub
@EndArea
