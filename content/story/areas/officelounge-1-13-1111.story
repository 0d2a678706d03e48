@scene officelounge
@music comic
Hakuno.neutral: I'll tell a ghost story. Once, a man borrowed a book, and turned down the corner of a page.
| 怪談をしますね。昔、ある男が本を借りて、ページの角を折りました。
Grace.thinking: ...And then?
| ……それで？
Hakuno.surprised: You want it to get worse?
| これ以上ひどい話を？
Zadadu.worried: What happened to the guy?
| その男はどうなったんだ？
Hakuno.happy: Oh, he's around. Here and there.
| 今もいますよ。あちこちに、少しずつ。
Sera.worried: I'm sleeping with the light on.
| 今日は電気をつけて寝る。
@call Shared.BackToHub
@EndArea
