; Mind the Roof
# FirstBoot
@scene void
@music calm
@call Open
@set viewpoint = 0
>> There is a city where it is always five to midnight.
| いつでも、真夜中の五分前。そんな街がある。
>> Whatever is sung about there stays real. So nobody stops singing, and no song ever ends.
| そこでは、歌われたものだけが本物でいられる。だから誰も歌をやめず、どの歌も終わらない。
>> Tonight, which is the only night there is, something is falling toward it. It is you.
| 今夜――ほかの夜はないのだが――その街へ落ちていくものがある。あなただ。
@sound crash
@scene officestage
@music comic
@char Grace.surprised blur:1
> You land on a stage, in a spotlight, along with a good deal of roof.
| あなたは舞台のスポットライトの中に着地した。かなりの量の屋根といっしょに。
@char Grace blur:0
Grace.surprised: Sera! Another verse came down! This one's wearing a tailcoat!
| セラ！　また詩が落ちてきた！　今度のは燕尾服を着てる！
Sera.neutral: Verses don't groan. Or say "pardon me" on the way through the rafters.
| 詩はうめかない。梁を突き破りながら「失礼」とも言わない。
Zadadu.laugh: TEN out of ten! Best entrance I ever saw! Do it again!
| 百点満点！　あんな登場、見たことねえ！　もう一回やって！
Hakuno.worried: Please don't. Um, hello. You have half a mask on. Do you know where the other half is?
| やらないでください。あの、こんばんは。仮面が半分だけですけど、残りはどちらに？
> You do not. You look for your past and find a swept, empty room. On the floor lies one word.
| わからない。記憶を探っても、掃き清められた空き部屋があるだけ。床に、言葉がひとつ落ちている。
Grace.happy: Start small. What do we call you?
| 簡単なのからいこう。なんて呼べばいい？
@if Joker == ""
  @input Joker What is your name?
  | あなたの名前は？
@end
Joker.thinking: {Joker}. I believe it's {Joker}. I'm terribly sorry about your ceiling.
| {Joker}。たぶん{Joker}です。天井の件は、まことに申し訳ない。
Grace.laugh: I'm Grace, I sing! Sera does sound and explosions, Zadadu's drums, Hakuno's the archive.
| あたしはグレイス、ボーカル！　音響と爆破のセラ、ドラムのザダドゥ、書庫係のハクノ。
Sera.neutral: Hold still. I'm checking for concussion. Tap along with the beat, sixteen times, evenly.
| 動かないで。脳震盪の検査をする。ビートに合わせて十六回、均等にタップして。
@hidePrinter
@StoryCalibration
@waitUI CalibrationUI
Sera.smug: Alive, and close enough to on time. That puts you ahead of our drummer.
| 生きてるし、リズムも許容範囲。うちのドラマーより優秀。
Zadadu.angry: I'm not early! Everybody else is LATE!
| オレが走ってるんじゃねえ！　みんなが遅いんだ！
@sound fall
@music tense
Hakuno.surprised: Oh! That one is a verse. They fall unfinished, you see, and it makes them very cross.
| あっ、今度こそ詩です。終われないまま落ちてくるので、とても怒っているんです。
Grace.determined: So we perform it till it calms down. It's a duel, but with a chorus. Come on, I'll show you!
| だから、落ち着くまで演ってあげるの。サビつきの決闘ってとこ。来て、教えてあげる！

# PreStageBattle
@scene officestage
@music tense
@call Open
@set viewpoint = 0
Grace.determined: It's only a little one. You keep the beat, and steer me clear of its shots. Ready?
| ちっちゃいやつだから大丈夫。ビートをきざんで、弾からあたしを逃がしてね。いくよ！
@set stageBattleSong = "tutorial"
@set stageBattleCharacter = "Grace"
@set stageBattleOutfit = "Stage"
@StageBattle

# PostStageBattle
@scene officestage
@music hope
@call Open
@set viewpoint = 0
> The last bar arrives. Without thinking, you sweep out one arm and bow. The verse sighs, and is gone.
| 最後の小節。あなたは思わず腕を広げ、一礼した。詩はほっと息をつき、消えた。
Sera.surprised: ...It stopped. They don't stop. We tire them out and they float back up.
| ……止まった。ありえない。いつもは疲れさせて、空に帰すだけなのに。
Hakuno.surprised: It ended. I've read about that.
| 終わったんです。本で読んだことがあります。
Joker.worried: Was that rude? It seemed to be waiting for someone to close the act.
| まずかったですか？　誰かに締めてほしそうだったので、つい。
> For an instant Grace looks frightened. Then she smiles so hard that you doubt you saw it.
| 一瞬、グレイスがおびえた顔をした。すぐに満面の笑みになったので、見間違いかもしれない。
Grace.laugh: You're hired! Producer, host, and person who owes us a roof!
| 採用！　プロデューサー兼、司会兼、屋根を弁償する人！
Zadadu.happy: Play some songs with each of us, then come find us here. We don't open up to strangers. Well, I do.
| オレたち全員と何曲か演ったら、またここに来いよ。他人には心を開かねえからな。オレは開くけど。
Grace.happy: Welcome to RTORVE, {Joker}. No, we can't pronounce it either.
| RTORVEへようこそ、{Joker}。うん、あたしたちも読み方は知らない。

@if G_chapter_0 < 1
  @hide
  @sound reward
  > Clear bonus: Silver Coin x1.
  | クリアボーナス：シルバーコイン ×1
  @set G_chapter_0 = 1
  @ClearBonus Name:silver Amount:1
@end
@EndChapter

# Open
@set StoryUISetting = "Viewpoint"
@set chapter = "0-1"
@FinalizeInitialization
@return
