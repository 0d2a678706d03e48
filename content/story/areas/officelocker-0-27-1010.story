@scene officelocker
@music comic
Grace.angry: Is that my hair gel?
| それ、あたしのワックス？
Zadadu.neutral: I don't use gel. It does this by itself when I have an idea.
| 使ってねえよ。ひらめくと勝手にこうなるんだ。
Grace.thinking: It's always like that.
| いつもその形じゃん。
Zadadu.smug: It was a really good idea. What about your leaf?
| すげえひらめきだったんだよ。おまえの葉っぱは？
Grace.worried: We don't talk about the leaf. I water it, and it leaves me alone.
| 葉っぱの話はしないで。水をあげてれば、おとなしいから。
@call Shared.BackToHub
@EndArea
