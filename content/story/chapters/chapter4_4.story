; The Light Below
@scene harbor
@music sad
@call Open
@set targetViewpoint = 1
@call Shared.TurnCard
> I remember now. I think I always did. Closing night, the last note, and {Joker}'s arm in the air.
| 思い出した。たぶん、ずっと覚えてた。千秋楽、最後の音、振り上げられた{Joker}の腕。
> I looked at the arm and thought, please don't. And it didn't. It wasn't only Fermata. I asked.
| あの腕を見て、お願い下ろさないでって思った。腕は下りなかった。フェルマータだけじゃない。あたしが頼んだんだ。
Fermata: And I have never been sorry. Look in the water. I kept the best part for you.
| 後悔したことはないよ。水の中をごらん。いちばんいいところを、とっておいた。
> There's a little light down there, with our theatre in it. Second chorus. Everybody's laughing. Nobody has a coat.
| 底に小さな光があって、中に劇場がある。二番のサビ。みんな笑ってる。誰もコートを持ってない。
Echo: Come on down! Hakuno's never read, Sera never leaves. It's the middle all the way through.
| おいでよ！　ハクノは読まれないし、セラも帰らない。どこまで行っても真ん中だよ。
Grace.sad: ...Okay.
| ……うん。
@scene void
@char Grace.happy tint:#7fb8d8 blur:0.3
> It's warm. Zadadu does his fill. Hakuno smiles. Sera says, "That was perfect, Grace."
| あったかい。ザダドゥがフィルを叩く。ハクノがほほえむ。セラが言う。「完璧だったわ、グレイス」。
Grace.thinking: ...Say that again?
| ……もう一回言って？
Echo: She said it was perfect! She always says that here.
| 完璧だって！　ここでは、いつもそう言ってくれるよ。
Grace.worried: And where's Hitori?
| それに、ヒトリは？
Echo: Who? Oh, she's after the middle. You can't have the things that come after.
| 誰？　ああ、あの子は真ん中より後だから。後から来るものは、持ちこめないの。
@sound boom
@music tense
> Something goes off overhead. A monitor speaker sinks past me on a very long cable.
| 頭の上で何かが爆発した。ものすごく長いケーブルにつながったスピーカーが沈んでくる。
Sera.angry: Grace. You're flat, you're late, and you are standing in the mouth of a fish.
| グレイス。音は低いし、遅刻だし、そこは魚の口の中。
@if G_bondC == 2
  Joker.determined: And I still want to hear the end. Not because it's the end. Because it's yours.
  | 私は今も、最後まで聴きたい。終わりだからじゃない。あなたの歌だからです。
@else
  Joker.determined: The middle was wonderful, Grace. But we were all in it, and we're up here now.
  | すばらしい真ん中でしたよ、グレイス。でも、あそこにいた私たちは、今ここにいます。
@end
> Oh. The light's on a stalk. And those aren't footlights, they're teeth.
| あ。この光、竿の先についてる。あれもフットライトじゃない。歯だ。

# PreStageBattle
@scene void
@music tense
@call Open
@set viewpoint = 1
Grace.determined: Sorry, other me. I'd rather be flat with them than perfect with you!
| ごめんね、もうひとりのあたし。ここで完璧でいるより、みんなと音を外したい！
@set stageBattleSong = "lure"
@set stageBattleCharacter = "Grace"
@set stageBattleOutfit = "Stage"
@StageBattle

# PostStageBattle
@scene harbor
@music hope
@call Open
@set viewpoint = 1
> They haul me up the cable like a boot. I cough up a lot of harbour.
| 長靴みたいにケーブルで釣り上げられた。港をだいぶ吐いた。
Grace.sad: It was me. I wanted it to stop. Hitori was stuck in a lamp for years because I didn't want to go home.
| あたしなの。止まれって願ったの。帰りたくなかったせいで、ヒトリは何年もランプの中で。
Hitori.neutral: Yes. You owe me about nine thousand dinners. I'll take them one at a time.
| うん。晩ごはん九千回ぶんの貸し。一回ずつ返してもらうから。
Grace.sad: Sera, I'm still really angry.
| セラ。あたし、まだすっごく怒ってる。
Sera.happy: Good. Be angry in this towel.
| 結構。このタオルの中で怒って。
@sound chime
Grace.determined: I can't sing it yet. But I want to want to. Is that enough to start with?
| まだ歌えない。でも、歌いたいって思いたい。最初はそれでもいい？
> The clock tower answers before anybody else can. Two minutes.
| 誰よりも先に、時計塔が返事をした。あと二分。

@if G_chapter_4 < 4
  @hide
  @sound reward
  > Clear bonus: Gold Coinz x2.
  | クリアボーナス：ゴールドコイン ×2
  @set G_chapter_4 = 4
  @ClearBonus Name:gold Amount:2
@end
@EndChapter

# Open
@set StoryUISetting = "Viewpoint"
@set chapter = "4-4"
@FinalizeInitialization
@return
