; Pop Quiz Planet
@scene officelocker
@music daytime
@call Open
@set targetViewpoint = 1
@call Shared.TurnCard
> Opening night! Well, it's always night. But this bit of it has posters.
| ついに初日の夜！　まあ、いつだって夜なんだけど。今回はポスターがある。
Grace.happy: How's the house? Don't tell me. Tell me. Round up.
| 客入りは？　言わないで。やっぱ言って。切り上げで。
Sera.neutral: Rounding up: one.
| 切り上げて、一。
Joker.happy: Auntie Udo. She can only stay five minutes, so we have all the time in the world.
| ウドおばさんです。五分しかいられないそうなので、時間は無限にあります。
@if G_solidarity == 2
  Grace.determined: Then she gets the best show one person ever saw. Hands in! Everyone gets a solo!
  | じゃあ、一人で観るには最高すぎるショーにしよう。手を出して！　全員に、ソロを！
@else
  Grace.determined: Then she gets the best show one person ever saw. Hands in! Nobody solos alone!
  | じゃあ、一人で観るには最高すぎるショーにしよう。手を出して！　ソロでも、ひとりにしない！
@end
@scene officestage
@music comic
@sound fall
Verse: GOOD evening, contestants! I'm Professor Comet, and I've been stuck on the bonus round for ever!
| こんばんは、解答者の諸君！　コメット教授だ！　ボーナス問題から永遠に抜け出せん！
Zadadu.angry: It came in through {Joker}'s hole! That's a private hole!
| {Joker}の穴から入ってきたぞ！　関係者専用だぞ！
Verse: Answer my questions and win a fabulous prize! Get them wrong and I land on the lady in row F!
| 正解すれば豪華賞品！　間違えたら、F列のご婦人の上に着陸しよう！
Udo: Ooh, it's interactive.
| あら、参加型なんだねえ。

# PreStageBattle
@scene officestage
@music tense
@call Open
@set viewpoint = 1
Grace.determined: That's my entire audience you're threatening. Ask away, Professor!
| うちのお客さん全員を人質にするとはね。どんと来い、教授！
@set stageBattleSong = "gxx"
@set stageBattleCharacter = "Grace"
@set stageBattleOutfit = "Stage"
@StageBattle

# PostStageBattle
@scene officestage
@music hope
@call Open
@set viewpoint = 1
Verse: Correct! And now the final question, young lady. How does your own song end?
| 正解！　では最終問題だ、お嬢さん。きみ自身の歌は、どう終わる？
> I open my mouth. I know this. It's right there, like a stair in the dark. I don't step on it.
| 口を開く。知ってる。暗闇の階段みたいに、すぐそこにある。あたしは、踏まない。
Grace.laugh: ...Pass! Everybody, sing along!
| ……パス！　はい、みんなも歌ってー！
@sound applause
Udo: Lovely, dears! I'll tell the whole food court!
| よかったよ、あんたたち！　フードコートじゅうに宣伝しとくからね！
@hide
@set targetViewpoint = 0
@call Shared.TurnCard
@hide
> You bow the comet out. When the others have gone, Grace is still standing on her mark.
| あなたは一礼して彗星を見送った。皆が去っても、グレイスは立ち位置から動かない。
Grace.sad: I love the middle of a song. Everybody's there, and nobody's looking for their coat yet.
| 歌の真ん中が好きなんだ。みんながいて、まだ誰もコートを探してないから。
* "The middle was wonderful." -> Comfort
| 「すばらしい真ん中でした」
* "I'd like to hear the end one day." -> Push
| 「いつか最後まで聴きたいですね」

# Comfort
@set G_bondC = 1
Grace.happy: Right? I could live there. ...Thanks for not asking.
| でしょ？　住みたいくらい。……聞かないでくれて、ありがと。
@goto AfterChoice

# Push
@set G_bondC = 2
Grace.worried: You would, wouldn't you. You're a bit scary, {Joker}. In a nice hat sort of way.
| だろうね。{Joker}って、ちょっと怖いよ。感じのいい怖さだけど。

# AfterChoice
@scene void
@stopMusic
@sound drone
Stranger: Four songs ended. Four, that I had kept so carefully.
| 四つも終わらせたね。あんなに大事にとっておいたのに。
Stranger: So that is where the rest of my face went.
| そうか。私の顔の残りは、そんなところに落ちていたのか。

@if G_chapter_1 < 4
  @hide
  @sound reward
  > Clear bonus: Gold Coin x1.
  | クリアボーナス：ゴールドコイン ×1
  @set G_chapter_1 = 4
  @ClearBonus Name:gold Amount:1
@end
@EndChapter

# Open
@set StoryUISetting = "Viewpoint"
@set chapter = "1-4"
@FinalizeInitialization
@return
