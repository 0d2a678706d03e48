@scene officelounge
@music calm
Hakuno.neutral: I found a word I don't know. "Breakfast."
| 知らない言葉を見つけました。「朝ごはん」。
Grace.thinking: Sounds like a drum thing.
| ドラムの技っぽい。
Sera.thinking: From context, it's dinner, but you're angry and there's toast.
| 文脈からすると、不機嫌な状態でトーストを食べる晩ごはん。
Hakuno.happy: It says people had it together, with their hair all wrong.
| 髪がぼさぼさのまま、いっしょに食べたそうですよ。
Grace.sad: ...Huh. That sounds sort of nice.
| ……ふうん。ちょっといいね、それ。
@call Shared.BackToHub
@EndArea
