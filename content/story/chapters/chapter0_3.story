; Quiet, Please
@scene archive
@music calm
@call Open
@set viewpoint = 0
> Under the stage is a trapdoor. Under the trapdoor are nine miles of shelves.
| 舞台の下には奈落がある。奈落の下には、十五キロぶんの書架がある。
Hakuno.happy: Welcome to the archive. Every song ever begun in Vesper is here. Please don't feed the ballads.
| 書庫へようこそ。ヴェスパーで始まった歌は全部ここにあります。バラードに餌をあげないでくださいね。
@sound paper
Paper: Fwip! Fwip fwip!
| ぱたっ！　ぱたぱたっ！
Hakuno.laugh: These are my friends. They like you. They only gave the last visitor forty paper cuts.
| わたしのともだちです。気に入られましたね。前のお客さまは四十か所、切られました。
Joker.worried: And he was disliked?
| その方は嫌われたんですね？
Hakuno.happy: Oh, no. Adored.
| いいえ。大人気でした。
> You take down a score, then another. Each one runs off the edge of its last page, mid-phrase.
| 楽譜を一冊、また一冊と開く。どれも最後のページの端で、フレーズの途中のまま切れている。
Hakuno.neutral: When a song gets too long to hold, people let go, and it floats up. The sky is made of them.
| 長くなって抱えきれなくなると、みんな手を放すんです。歌は浮かんでいって、空になります。
Hakuno.worried: Only the sky is rather full now. So they've started coming back.
| ただ、空がもういっぱいで。それで落ちてくるようになりました。
Joker.thinking: Is there anything here about me?
| 私についての記録はありますか？
Hakuno.thinking: I looked under Masks, Falling Objects and Roofs, Crimes Against. There was only this.
| 「仮面」「落下物」「屋根に対する罪」を調べました。あったのは、これだけです。
> A theatre programme. The date has worn away. The last page has been torn out, very neatly.
| 劇場のプログラムだ。日付はすり切れている。最後のページは、とてもきれいに破り取られていた。
Hakuno.neutral: "Your host for the evening," and a picture of a mask. A whole one.
| 「今宵の司会」とあって、仮面の絵が載っています。欠けていないのが。
Joker.sad: I don't remember it. But my hands knew which way it opened.
| 覚えていません。でも、どちらから開くかは手が知っていました。
Hakuno.happy: Then your hands may have a library card. The rest of you can apply later.
| では、手のほうに貸出カードをお作りしますね。残りの部分は、また後日。
> She brings out the verse you finished, and rules two lines after its last note. Her pen is shaking.
| 彼女はあなたが終わらせた詩を取り出し、最後の音符のあとに二本の線を引いた。ペンが震えている。
Hakuno.happy: A double bar. I've practised it for so long. I never had anywhere to put one.
| 終止線です。ずっと練習していたんです。引ける場所が、どこにもなかったのに。
Hakuno.sad: ...Do you think it hurt? Ending?
| ……痛かったでしょうか。終わるのって。
Joker.neutral: It sounded like someone taking off tight shoes.
| きつい靴を脱いだときのような声でしたよ。
Hakuno.happy: Oh. That's nice. I'll write that down.
| まあ。それは素敵ですね。書きとめておきます。

@if G_chapter_0 < 3
  @hide
  @sound reward
  > Clear bonus: Hakuno Dust x5.
  | クリアボーナス：ハクノのダスト ×5
  @set G_chapter_0 = 3
  @ClearBonus Name:HakunoDust Amount:5
@end
@EndChapter

# Open
@set StoryUISetting = "Viewpoint"
@set chapter = "0-3"
@FinalizeInitialization
@return
