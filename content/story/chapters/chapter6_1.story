; Silver and Flame
@scene marquee
@music finale
@call Open
@set viewpoint = 0
>> One minute to midnight. All of Vesper has come, and everyone is carrying a song.
| 真夜中の一分前。ヴェスパーじゅうの人が来た。ひとり残らず、歌を抱えて。
Udo: Eight hundred and ninety-nine inside, and the rest in the street. I've brought the pot. One more minute!
| 中に八百九十九人、あとは通りまでぎっしりさ。鍋も持ってきたよ。あと一分だからね！
Hakuno.neutral: I found the booking for seat A1. It's in your handwriting. "For the host, when the work is done."
| Aの１番の予約票が見つかりました。あなたの字です。「司会者用。仕事が済んだら」。
Joker.sad: He has run this show for the whole night and never once seen it from the front.
| あの人は一晩じゅうこのショーを支えて、一度も客席から観ていない。
Grace.determined: Then it's not a full house till he's in it. Go get him. We'll keep them warm.
| じゃあ、あの人が座るまで満員じゃないね。迎えに行って。こっちは温めておくから。
@if G_family == 1
  Sera.neutral: You called us family once. It follows that he's a relative. Bring him down in one piece, or one half.
  | 前に私たちを家族と呼んだでしょう。なら、あれも親戚。五体満足で連れてきて。半分でもいい。
@else
  Sera.neutral: You called us the finest company in Vesper. The company is one short. Go and fill the vacancy.
  | 前にヴェスパー最高の一座と言ったでしょう。一名足りない。欠員を埋めてきて。
@end
@scene rooftop
Joker.worried: The lift has ended. I had not thought how to get up there.
| エレベーターは終わらせてしまった。昇る方法を考えていませんでした。
Hakuno.smug: Paper rises, if you put something hot and noisy under it.
| 紙は浮くんですよ。下に熱くてうるさいものを置けば。
Zadadu.laugh: I've been training for this my whole LIFE!
| オレの人生、このためにあった！
@sound paper
> Ten thousand paper friends lock wings into a balloon. The twins climb underneath. The city drops away.
| 一万の紙のともだちが翼を組み、気球になる。双子がその下に入る。街が遠ざかっていく。
@scene flies
@music tense
@sound drone
Fermata: Go back. I have melted down every mirror and every spare star. Nothing gets past the safety curtain.
| 帰りなさい。鏡も予備の星も、全部溶かした。この防火幕は誰も通さない。
> It pours down from the grid, a wall of quicksilver. In it you see each of them, older, walking away from you.
| 水銀の壁が、天井から流れ落ちる。そこに映るのは、年をとり、あなたから去っていく皆の姿だ。
Hitori.thinking: Is that me with a walking stick? ...I look great.
| あれ、杖ついてるのボク？　……かっこいい。
Hakuno.happy: And I'm covered in writing! Look, I've run out of room!
| わたし、書きこみだらけです！　見てください、余白がありません！
Fermata: You were supposed to be horrified.
| 怖がるところなんだがね。

# PreStageBattle
@scene flies
@music finale
@call Open
@set viewpoint = 0
Hakuno.determined: I'll find the seam. Zadadu, take the second verse and melt it. Hitori, keep us in the air.
| わたしが継ぎ目を探します。ザダドゥさんは二番で溶かして。ヒトリさんは高度をお願いします。
Zadadu.determined: Silver and flame! Let's bring up the curtain!
| 銀と炎だ！　幕を上げるぞ！
@set stageBattleSong = "quicksilver"
@set stageBattleCharacter = "Hakuno"
@set stageBattleOutfit = "Stage"
@StageBattle

# PostStageBattle
@scene flies
@music sad
@call Open
@set viewpoint = 0
> The curtain falls upward, in a million bright beads. Beyond it is a plank, and at the end of the plank, a tailcoat.
| 幕は無数の光の粒になり、上へ散った。その先に一枚の足場。突き当たりに、燕尾服がひとつ。
Zadadu.neutral: We'll wait here. Go on. Yell if you need yelling.
| オレたちはここで待つ。行けよ。大声が要るなら呼べ。
@if G_hakuH == 1
  Hakuno.happy: Tell him the truth, the way you told me. And then offer to walk him home.
  | わたしのときみたいに、本当のことを言ってあげて。それから、いっしょに帰ろうって。
@else
  Hakuno.happy: Be kind to him, the way you were to me. It needn't be an answer.
  | わたしのときみたいに、優しくしてあげて。答えになっていなくてもいいんです。
@end
Hitori.neutral: {Joker}. He's just somebody in a lantern. Open the little door.
| {Joker}。あの人も、ランタンの中にいるだけだよ。戸を開けてあげて。

@if G_chapter_6 < 1
  @set G_chapter_6 = 1
  @ClearBonus Name:gold Amount:2
@end
@EndChapter

# Open
@set StoryUISetting = "Viewpoint"
@set chapter = "6-1"
@FinalizeInitialization
@return
