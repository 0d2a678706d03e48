@scene officelounge
@music comic
Zadadu.worried: The toaster's stuck. I'm gonna hit it.
| トースターが詰まった。叩くぞ。
Sera.neutral: Don't be crude. Two grams, behind the lever.
| 野蛮ね。レバーの裏に二グラム仕掛ける。
Hakuno.neutral: Let me. Hello. I know who made you, and I know where the warranty is kept.
| わたしが。こんばんは。あなたの製造元も、保証書のありかも知っていますよ。
@sound click
> The toast rises. So does a slice that went missing last year.
| トーストが出てきた。去年行方不明になった一枚も出てきた。
@call Shared.BackToHub
@EndArea
