@scene mallfood
@music daytime
Grace.happy: I'm not hungry. I'll just have a bit of yours.
| お腹すいてないから、セラのをちょっともらう。
Sera.neutral: Auntie, one small, and one large with extra egg.
| おばさん、小をひとつと、大盛り卵追加をひとつ。
Grace.surprised: You hate egg.
| セラ、卵きらいじゃん。
Sera.neutral: The large is "mine." The small is the one I'm going to eat.
| 大盛りが「私の」。小は、私が実際に食べるほう。
Udo: Same as always, then.
| いつもどおりだね。
@call Shared.BackToHub
@EndArea
