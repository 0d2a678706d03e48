@scene officelounge
@music comic
Hitori.neutral: I've been listening to you all for years, and I have notes.
| 何年もみんなの話を聞いてた。言いたいことがある。
Grace.worried: How many notes?
| どのくらい？
Hitori.neutral: Grace, it was you who broke the kettle. Sera talks to the penguin. Hakuno cheats at cards.
| やかんを壊したのはグレイス。セラはペンギンに話しかけてる。ハクノはトランプでずるしてる。
Sera.worried: He's a colleague.
| 彼は同僚。
Hakuno.happy: What a gift for research.
| すばらしい調査能力です。
Zadadu.laugh: I TOLD you she was the funny one!
| な、オレより面白いって言ったろ！
@call Shared.BackToHub
@EndArea
