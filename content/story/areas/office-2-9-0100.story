@scene office
@music calm
Sera.thinking: Hypothetically. If fixing a fault would end the thing it's a fault in. Is it still a repair?
| 仮の話。不具合を直すと、本体ごと終わってしまうとしたら。それでも修理と言える？
Joker.neutral: Hypothetically, is the fault hurting anyone?
| 仮の話、その不具合で誰かが苦しんでいますか？
Sera.sad: She says not.
| 本人は否定してる。
Joker.neutral: The hypothetical fault is a she.
| 仮の不具合に「本人」がいるんですね。
Sera.neutral: Like a ship. Thank you, that was no help. I'll come again tomorrow. So to speak.
| 言葉のあや。ありがとう、参考にならなかった。また明日来る。言葉のあやで。
@call Shared.BackToHub
@EndArea
