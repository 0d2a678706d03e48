; Five to Midnight
@scene street
@music daytime
@call Open
@set viewpoint = 0
Zadadu.happy: THIS is Vesper! That's a street! That's another street! Am I going too fast?
| ここがヴェスパーだ！　あれが通り！　あっちも通り！　速すぎるか？
Joker.thinking: Why is that man singing to a lamp post?
| あの方は、なぜ街灯に歌いかけているんです？
Sera.neutral: Maintenance. What nobody sings about goes thin. We lost a whole bus stop that way.
| 保守点検。誰にも歌われないものは薄くなる。前にバス停がひとつ、それで消えた。
Zadadu.sad: It was a good stop. Nothing rhymed with it.
| いいバス停だった。韻が踏みにくかっただけで。
Joker.surprised: And the clock tower has stopped.
| それに、時計塔が止まっていますね。
Sera.neutral: It's accurate. It is five to midnight. It was five to midnight when you landed.
| あれで正確。今は真夜中の五分前。あなたが落ちてきたときも五分前。
Joker.worried: Then when is morning?
| では、朝はいつ来るんです？
Zadadu.thinking: Mor-ning. Is that a band?
| ア・サ？　バンド名か？
@scene mallfood
@music comic
Udo: A new face! Half of one, anyway. Sit, sit. What'll it be?
| おや、新顔だね！　半分だけど。ほら座りな。何にする？
Joker.happy: What is in the big pot? It smells like being forgiven.
| その大鍋は何です？　すべてを許されたような香りがしますが。
Udo: My midnight broth. Finest thing I ever made. Ready in five minutes.
| 真夜中スープさ。あたしの最高傑作。あと五分でできるよ。
Sera.neutral: Order the plain noodles. Trust me.
| かけうどんにしておきなさい。悪いことは言わない。
Zadadu.laugh: Two for me, Auntie! Like always!
| おばちゃん、オレは二杯！　いつものな！
> He eats one. He sets the other beside the violet lantern on his belt, and lets the steam drift over it.
| 彼は一杯を平らげた。もう一杯は腰の紫のランタンのそばに置き、湯気をあてている。
Joker.thinking: Is the lantern hungry?
| ランタンもお腹がすくんですか？
Zadadu.worried: ...It likes the smell. Lanterns do. It's a known thing. Ask anyone. Don't ask anyone.
| ……匂いが好きなんだよ。ランタンってそうだろ。誰にでも聞いてみろ。いや聞くな。
Sera.neutral: We all have one thing we don't discuss. It keeps the troupe running.
| 全員ひとつずつ、触れない話題がある。それで一座は回ってる。
Joker.neutral: What's yours?
| あなたのは？
Sera.smug: See how well it works.
| ほら、うまく回ってる。
Udo: Off already? Good evening, then, dears.
| もう行くのかい。それじゃ、こんばんは。
> They say it coming and going. There ought to be another word for leaving. It sticks in your throat like a bone.
| 会うときも別れるときも「こんばんは」。別れには別の言葉があったはずだ。小骨のように喉につかえている。

@if G_chapter_0 < 2
  @hide
  @sound reward
  > Clear bonus: Zadadu Dust x5.
  | クリアボーナス：ザダドゥのダスト ×5
  @set G_chapter_0 = 2
  @ClearBonus Name:ZadaduDust Amount:5
@end
@EndChapter

# Open
@set StoryUISetting = "Viewpoint"
@set chapter = "0-2"
@FinalizeInitialization
@return
