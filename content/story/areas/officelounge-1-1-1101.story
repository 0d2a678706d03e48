@scene officelounge
@music daytime
Grace.happy: Auntie Udo told the whole food court! We've sold six tickets!
| ウドおばさんが宣伝してくれた！　切符が六枚も売れたよ！
Sera.neutral: Six hundred percent of our record. At this rate we exceed the population by Thursday.
| 過去最高の六倍。この調子なら木曜には人口を超える。
Hakuno.worried: I'd better dust a second row.
| 二列目の埃も払っておかないと。
Grace.laugh: Look at us. Going corporate.
| あたしたち、大企業みたい。
@call Shared.BackToHub
@EndArea
