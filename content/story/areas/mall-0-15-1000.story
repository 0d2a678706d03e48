@scene mall
@music daytime
Grace.happy: That shop's had a closing-down sale for as long as I can remember.
| あのお店、あたしが覚えてるかぎりずっと閉店セールしてる。
Joker.neutral: "Last five minutes." Well, it's honest.
| 「残り五分」。まあ、嘘ではないですね。
Grace.neutral: I buy one sock every week. So they've got a reason to stay open.
| 毎週、靴下を片方だけ買うの。お店を続ける理由になるように。
Joker.thinking: One?
| 片方？
Grace.smug: If I bought the pair, we'd be done.
| 両方買ったら、用が済んじゃうでしょ。
@call Shared.BackToHub
@EndArea
