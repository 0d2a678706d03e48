@scene mall
@music calm
Grace.neutral: If you weren't our engineer, what would you be?
| うちの技師じゃなかったら、セラは何してた？
Sera.neutral: On a tram. Going to the next building.
| 路面電車の中。次の建物へ向かってる。
Grace.worried: Would you like that?
| そっちのほうがよかった？
Sera.thinking: I used to. You get a window. Nobody spills juice in your faders.
| 昔は好きだった。窓際に座れるし、フェーダーにジュースをこぼされない。
Sera.happy: I can't think how I stood it.
| よく耐えられたものだと思う。
@call Shared.BackToHub
@EndArea
