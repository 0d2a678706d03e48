; Invention in Straight Lines
@scene officestage
@music calm
@call Open
@set targetViewpoint = 2
@call Shared.TurnCard
> I know where the twelve charges go. I worked it out the night I arrived. It's the best plan I ever drew.
| 十二個の爆薬をどこに置くかは決まっている。着いた夜に計算した。生涯最高の図面だ。
Grace.happy: Sera, I borrowed your coat, and there's a shopping list in... "Order of demolition."
| セラ、コート借りたよ。買い物メモが入ってたけど……「解体命令書」。
Grace.surprised: "The contractor shall bring the house down on the morning after closing." The contractor. That's you.
| 「請負人は、千秋楽の翌朝、劇場を吹き飛ばすこと」。請負人って。セラじゃん。
Sera.sad: Yes.
| そう。
Grace.sad: All this time? Every sound check?
| ずっと？　サウンドチェックのあいだも、ずっと？
Sera.sad: I came a night early to measure the walls. You were singing. I missed my tram.
| 壁を測りに一晩早く来た。あなたが歌ってた。終電を逃した。
@hide Grace
> She doesn't slam the door. I'd have preferred it. I have a filter for slams.
| 彼女はドアを叩きつけなかった。そのほうがよかった。衝撃音ならフィルターで消せる。
@music tense
Fermata: Engineer. Here is a proof. A line may approach midnight for ever, halving the distance, and never touch.
| 技師どの、証明をひとつ。距離を半分ずつ詰めれば、線は永遠に真夜中へ届かない。
Fermata: Help me hold it, and you need never press the plunger. She forgives you. Check my working.
| 支えるのを手伝えば、起爆しなくて済む。あの子も許してくれる。検算してごらん。
> It unfolds across the stage in perfect counterpoint. There isn't an error in it. I look twice. I want it so much.
| 証明は完璧な対位法で舞台に広がる。誤りはない。二度確かめた。喉から手が出るほど、ほしい。
Sera.thinking: You've left out a term. The singer. She has been holding that note for years and she can't breathe.
| 項がひとつ抜けてる。歌手よ。あの子は何年もあの音を延ばしていて、息ができない。
Fermata: She does not complain.
| 本人は何も言わないよ。
Sera.angry: She never does. That's why she has an engineer.
| 言わないのよ。だから技師がついてるの。

# PreStageBattle
@scene officestage
@music tense
@call Open
@set viewpoint = 2
Sera.determined: It's a beautiful structure. Stand clear.
| 美しい構造物ね。退避して。
@set stageBattleSong = "diagram"
@set stageBattleCharacter = "Sera"
@set stageBattleOutfit = "Stage"
@StageBattle

# PostStageBattle
@scene officestage
@music hope
@call Open
@set viewpoint = 2
@sound boom
Verse: The lines... meet. So that is what a point is.
| 線が……交わる。これが、点というものか。
Joker.neutral: You could have kept her for ever.
| 永遠に、彼女のそばにいられたのに。
Sera.neutral: I'd rather she hated me with full lungs.
| 胸いっぱい息を吸って嫌われるほうがいい。
> Saying it takes off a weight of about four kilograms. I feel I could lift the building instead.
| 口にしたら、約四キロ軽くなった。今なら劇場を、壊すどころか持ち上げられそうだ。
@sound chime
@music tense
Zadadu.worried: Clock moved again! Three minutes! Also, uh. Has anybody seen Grace?
| また時計が動いた！　あと三分！　それと、あのさ。誰かグレイス見なかったか？
Hitori.worried: She went toward the harbour. She left her microphone.
| 港のほうへ行った。マイクを置いて。

@if G_chapter_4 < 3
  @hide
  @sound reward
  > Clear bonus: Sera Chip x2.
  | クリアボーナス：セラのチップ ×2
  @set G_chapter_4 = 3
  @ClearBonus Name:SeraChip Amount:2
@end
@EndChapter

# Open
@set StoryUISetting = "Viewpoint"
@set chapter = "4-3"
@FinalizeInitialization
@return
