@scene officelounge
@music calm
> It is raining through the hole you made. The troupe has put out pots and pans.
| あなたの開けた穴から雨が漏る。一座は鍋やフライパンを並べた。
Sera.neutral: Move the saucepan left. It's a quarter-tone sharp.
| 片手鍋を左へ。四分の一音高い。
Zadadu.surprised: Shh! The wok's got a groove!
| しっ！　中華鍋がノってきた！
Hakuno.happy: Shall I catalogue it?
| 目録に載せましょうか？
Grace.happy: Call it "Thanks for Dropping In." {Joker}, don't ever fix that roof.
| 題は「ようこそ、落ちてきてくれて」。{Joker}、屋根、直さなくていいからね。
@call Shared.BackToHub
@EndArea
