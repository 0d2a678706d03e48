@scene officelocker
@music calm
Sera.neutral: Hold still. Your microphone pack is on upside down.
| じっとして。送信機が上下逆。
Grace.happy: You always notice.
| いっつも気づくよね。
Sera.neutral: You always do it. The odds of that by chance are one in several billion.
| いつも逆だからよ。偶然なら、数十億分の一の確率。
Grace.smug: Spooky.
| 不思議だねえ。
Sera.happy: ...Yes. There. Go and be loud.
| ……そうね。はい、できた。騒いでらっしゃい。
@call Shared.BackToHub
@EndArea
