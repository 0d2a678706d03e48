@scene officelocker
@music comic
Sera.neutral: Fireproofing test, the red jacket. Hakuno, stand behind the line.
| 赤いジャケットの耐火試験。ハクノは線の後ろへ。
Hakuno.worried: I'm behind the line, the door and a bucket.
| 線と、扉と、バケツの後ろにいます。
Zadadu.determined: Thinking about something exciting... NOODLES!
| わくわくすることを考えるぞ……うどん！
@sound flame
Sera.happy: The jacket is unharmed.
| ジャケットは無傷。
Zadadu.worried: Didn't we use to have a bench?
| ここ、ベンチなかったっけ？
@call Shared.BackToHub
@EndArea
