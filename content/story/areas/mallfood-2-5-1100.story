@scene mallfood
@music calm
Sera.neutral: Honey, ginger, lemon. Drink it. It's for your throat.
| 蜂蜜、生姜、レモン。飲んで。喉にいいから。
Grace.thinking: That's the fifth today. What did you find up in that lift?
| 今日五杯目だよ。あのエレベーターで何を見つけたの？
Sera.worried: A loose cable.
| 緩んだケーブル。
Grace.neutral: Must have been some cable.
| よっぽどのケーブルだったんだね。
Sera.sad: It's been under strain for a long time. I'd like it to last.
| 長いこと張りつめてた。切れないでほしいの。
Grace.happy: ...It's good tea. Tell the cable thanks.
| ……おいしい。ケーブルも喜んでると思うよ。
@call Shared.BackToHub
@EndArea
