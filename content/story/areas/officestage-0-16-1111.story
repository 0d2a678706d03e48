@scene officestage
@music comic
Sera.neutral: Sound check. Say something at your normal level.
| サウンドチェック。ふだんの音量で何か言って。
Grace.happy: Check, check, you look nice today!
| チェック、チェック、今日もかわいいね！
Hakuno.neutral: (one, two)
| （わん、つー）
Zadadu.laugh: HELLO!
| よう！
Sera.neutral: Grace, irrelevant. Hakuno, that was the air conditioning. Zadadu, yours isn't plugged in and it's clipping.
| グレイス、余計。ハクノ、空調以下。ザダドゥ、つないでないのに音が割れてる。
@call Shared.BackToHub
@EndArea
