@scene officelounge
@music daytime
Grace.happy: Hakuno, what rhymes with "orange"? It's for the fruit stall. They're going a bit see-through.
| ハクノ、「みかん」で韻を踏める言葉ない？　果物屋さんのが、ちょっと透けてきてて。
Hakuno.thinking: There was one word. But nobody sang about it, and it faded.
| ひとつあったんです。でも誰にも歌われなくて、消えてしまいました。
Grace.surprised: That's so sad. What was it?
| かわいそう。どんな言葉？
Hakuno.sad: Well, quite.
| それがわからないんです。
Grace.determined: Right. From now on they're "big tangerines."
| よし。今日からあれは「ちっちゃいオレンジ」ってことで。
@call Shared.BackToHub
@EndArea
