@scene officestage
@music calm
Hakuno.neutral: I dust seat A1 every night. The cushion has never been sat on.
| Aの１番は毎晩お掃除しています。一度も座られたことのない座席です。
Sera.neutral: Best sound in the house. I aim the whole mix at it.
| 場内でいちばん音がいい席。ミックスは全部あそこに合わせてる。
Hakuno.thinking: Do you think they know what they're missing?
| その方、何を聴き逃しているかご存じでしょうか。
Sera.sad: I think they can hear it from where they are. It's just not the same from above.
| 今いる所からも聞こえてはいると思う。でも、上からじゃ違うのよ。
@call Shared.BackToHub
@EndArea
