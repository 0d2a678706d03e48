@scene officelounge
@music comic
Zadadu.thinking: What's under {Joker}'s mask, d'you think?
| {Joker}の仮面の下って、どうなってると思う？
Grace.happy: A dashing scar!
| かっこいい傷あと！
Sera.neutral: By symmetry, the rest of the face.
| 対称性から考えて、顔の残り。
Hakuno.happy: A smaller mask. And so on.
| ひと回り小さい仮面です。以下同様。
Joker.neutral: I am sitting right here. And it's a tan line, from the spotlight.
| 本人がここにいますよ。ちなみに、スポットライトの日焼けあとです。
@call Shared.BackToHub
@EndArea
