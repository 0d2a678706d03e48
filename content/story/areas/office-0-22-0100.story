@scene office
@music daytime
Sera.neutral: Don't lean on that wall. Or that one. The filing cabinet is structural.
| その壁にもたれないで。そっちも。あと、その書類棚は構造材。
Joker.thinking: You know this building very well.
| この建物に詳しいんですね。
Sera.neutral: I know twelve places where one good tap would fold it like a deckchair.
| 軽く叩けば折りたたみ椅子みたいに潰れる場所を、十二か所知ってる。
Joker.surprised: Should I be worried?
| 心配したほうが？
Sera.happy: I've put a cushion on each of them.
| 全部にクッションを当ててある。
@call Shared.BackToHub
@EndArea
