@scene officestage
@music comic
Joker.neutral: The secret of a bow is to mean "thank you" with the top of your head. Try it.
| お辞儀のこつは、つむじで「ありがとう」と言うことです。どうぞ。
Zadadu.laugh: THANK YOU! ...My horns are stuck in the floor.
| ありがとう！　……角が床に刺さった。
Hakuno.worried: I've folded. Could someone lift my top half?
| 折れてしまいました。どなたか上半分を起こしてください。
Sera.neutral: I moved four degrees. It was heartfelt.
| 四度傾けた。心はこめた。
Grace.happy: I'll just wave. Waving's more "see you in a sec."
| あたしは手を振るね。そのほうが「またすぐ」って感じだし。
@call Shared.BackToHub
@EndArea
