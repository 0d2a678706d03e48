@scene officelounge
@music comic
Grace.happy: Someone asked for my autograph! I did the G, the R, the A, the C...
| サイン頼まれちゃった！　「グ」「レ」「イ」まで書いて……
Zadadu.neutral: And?
| で？
Grace.smug: And told her to come back next week. That's how you build a fan base.
| 続きは来週って言った。こうやってファンを育てるの。
Zadadu.laugh: I signed a guy's shirt and it caught fire! He cried! Happy crying!
| オレはシャツにサインしたら燃えた！　泣いてたぜ！　うれし泣き！
Grace.worried: Did you check?
| 確かめた？
@call Shared.BackToHub
@EndArea
