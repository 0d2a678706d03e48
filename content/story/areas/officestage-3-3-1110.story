@scene officestage
@music comic
Sera.surprised: Zadadu is early by forty milliseconds. Hitori is late by forty.
| ザダドゥは四十ミリ秒早い。ヒトリは四十ミリ秒遅い。
Grace.thinking: So together they're...
| ってことは、ふたり合わせると……
Sera.sad: Perfect. He was never rushing. He was leaving room.
| 完璧。走ってたんじゃない。場所を空けてたのね。
Zadadu.smug: I accept your apology.
| 謝罪を受け入れよう。
Hitori.neutral: No, he was also rushing.
| ううん、走ってもいた。
@call Shared.BackToHub
@EndArea
