@scene office
@music comic
Joker.neutral: Expenses. Sera, "fuses, assorted." Electrical?
| 経費の確認です。セラ、「ヒューズ・導火線ほか」。電気関係ですか？
Sera.neutral: Some.
| 一部は。
Joker.thinking: Zadadu, four hundred drumsticks. Grace, "morale."
| ザダドゥ、スティック四百本。グレイス、「士気」。
Grace.happy: It had sprinkles on.
| チョコスプレーがのってた。
Zadadu.smug: Half of mine were the chicken kind.
| オレのは半分、チーズのやつだ。
Hakuno.happy: I didn't spend anything. I collected fines. We own a small hotel now.
| わたしは使っていません。延滞料を集めました。小さなホテルが一軒、うちのものです。
@call Shared.BackToHub
@EndArea
