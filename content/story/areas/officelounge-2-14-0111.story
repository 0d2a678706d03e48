@scene officelounge
@music comic
Zadadu.neutral: I'm fine! I don't need a nap! Why's everybody being nice?
| 平気だって！　昼寝なんかいらねえ！　なんでみんな優しいんだよ？
Sera.neutral: You played at the correct tempo today. We were frightened.
| 今日、正しいテンポで叩いたでしょう。怖かった。
Hakuno.happy: I'll read to you. "A Complete List of Drains, Volume One."
| 読み聞かせをしますね。『全排水溝総覧・第一巻』。
Zadadu.angry: That's not gonna... work on... zzz.
| そんなの効くわけ……ねえ……ぐう。
Sera.surprised: Don't stop. What happens to the culvert?
| やめないで。その暗渠はどうなるの？
@call Shared.BackToHub
@EndArea
