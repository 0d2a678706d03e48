@scene officelounge
@music daytime
Grace.happy: Your hair's so fluffy. Can I put my hand in it?
| ハクノの髪、ふわふわ。手、入れていい？
Hakuno.neutral: Up to the wrist, please. There's a system.
| 手首まででお願いします。分類してあるので。
Grace.surprised: I've found a pencil. And a bookmark. And... something's holding my finger.
| 鉛筆があった。しおりも。それと……何かが指を握ってる。
Hakuno.happy: That's Margaret. She's nesting.
| マーガレットです。巣ごもり中なんです。
@call Shared.BackToHub
@EndArea
