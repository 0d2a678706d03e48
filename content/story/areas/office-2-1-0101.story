@scene office
@music daytime
Sera.neutral: We've come about the suggestion box. It's full.
| 意見箱の件で来た。満杯よ。
Hakuno.neutral: I've sorted them. Ninety say "more drums," in crayon.
| 分類しました。九十通はクレヨンで「もっとドラム」。
Sera.neutral: And one, in tiny violet writing, says "fewer drums." We can't trace it.
| そして一通だけ、紫の小さい字で「ドラム減らして」。差出人不明。
Joker.thinking: Where was it found?
| どこに入っていました？
Hakuno.happy: Folded inside one of the ninety. It's slightly singed.
| 九十通のうちの一通に挟まって。少し焦げていました。
@call Shared.BackToHub
@EndArea
