; Two Mics, One Stand
@scene officestage
@music comic
@call Open
@set targetViewpoint = 2
@call Shared.TurnCard
> Sound check, take 31. I am calm. I have measured it.
| サウンドチェック、三十一回目。私は冷静だ。計測してある。
Grace.angry: More reverb! I want it to ring and ring and never come down!
| リバーブもっと！　ずーっと響いて、消えないくらい！
Sera.angry: You want to hide the end of the phrase. You mumble every last line you're given.
| フレーズの終わりをごまかしたいだけでしょう。最後の一行、毎回もごもご言ってる。
Grace.angry: It's a style! At least I don't have dynamite under my desk!
| そういう芸風なの！　机の下にダイナマイト置いてる人に言われたくない！
Sera.neutral: It's a footrest.
| あれは足置き。
@sound fall
Verse: She never listens! / She never shuts up! / I'm leaving! / Not if I leave first!
| あの子は聞かない！／あの子は黙らない！／出ていく！／こっちが先よ！
Joker.worried: It has two heads and one microphone. I think it was drawn here by the atmosphere.
| 頭がふたつに、マイクが一本。この場の空気に引き寄せられたようですね。
Grace.surprised: My monitor's dead! I can't hear myself!
| モニターが死んだ！　自分の声が聞こえない！
> The feedback is climbing toward her. 118 decibels. 121. I find I have left the desk.
| ハウリングが彼女に迫る。一一八デシベル。一二一。気づくと私は、卓を離れていた。

# PreStageBattle
@scene officestage
@music tense
@call Open
@set viewpoint = 2
Sera.determined: Nobody shouts at my singer. That position is filled.
| うちの歌手に怒鳴らないで。その役は間に合ってる。
@set stageBattleSong = "conflict"
@set stageBattleCharacter = "Sera"
@set stageBattleOutfit = "Stage"
@StageBattle

# PostStageBattle
@scene officestage
@music calm
@call Open
@set viewpoint = 2
Verse: ...I only yelled so you'd stay in the room. / ...I know. Me too.
| ……部屋にいてほしくて、怒鳴っただけ。／……知ってる。あたしも。
Grace.smug: "My singer."
| 「うちの歌手」だって。
Sera.neutral: It's an inventory term.
| 備品管理上の用語。
@hide
@set targetViewpoint = 0
@call Shared.TurnCard
@scene officelocker
> Later you find her coiling a cable that is already coiled. A yellow paper pokes out of her coat.
| あとで見かけた彼女は、巻き終えたケーブルをまた巻いていた。コートから黄色い紙がのぞいている。
Sera.sad: I came to this theatre to do a job. It's scheduled for tomorrow. So I helped with the sound while I waited.
| この劇場には仕事で来た。予定日は「明日」。待ってるあいだ、音響を手伝うことにした。
Sera.neutral: It has been a long wait. I have got... used to the equipment.
| ずいぶん長く待ってる。それで……機材に、情が移った。
* "The equipment is fond of you too." -> Comfort
| 「機材のほうも、あなたが好きですよ」
* "You should tell the equipment." -> Push
| 「機材に直接言うべきです」

# Comfort
@set G_bondS = 1
Sera.happy: ...The equipment is flat in the upper register. But thank you.
| ……あの機材、高音がフラットするけど。でも、ありがとう。
@goto AfterChoice

# Push
@set G_bondS = 2
Sera.worried: It would never let me hear the end of it. It never lets anyone hear the end of anything.
| 言ったら最後、延々と騒がれる。あの子、最後だけは聞かせないくせに。

# AfterChoice
> She tucks the paper out of sight. You had time to read one word, and it was "demolition."
| 彼女は紙を押しこんだ。読めたのは一語だけ。「解体」。

@if G_chapter_1 < 2
  @hide
  @sound reward
  > Clear bonus: Sera Bit x3.
  | クリアボーナス：セラのビット ×3
  @set G_chapter_1 = 2
  @ClearBonus Name:SeraBit Amount:3
@end
@EndChapter

# Open
@set StoryUISetting = "Viewpoint"
@set chapter = "1-2"
@FinalizeInitialization
@return
