; Freight Lift to Heaven
@scene rooftop
@music calm
@call Open
@set targetViewpoint = 2
@call Shared.TurnCard
> There is a hum on every recording I have ever made. I have grounded everything, including Zadadu.
| 私の録音には、必ず同じノイズが乗る。あらゆるものを接地した。ザダドゥも含めて。
Sera.neutral: High B. Constant to six decimal places. It isn't in the wiring, it's in the sky.
| 高いシの音。小数第六位まで一定。配線じゃない、空から来てる。
Joker.thinking: I've heard it too. It makes my mask ache.
| 私にも聞こえます。仮面がうずくんです。
@sound fall
Verse: Going up. Going up. Haberdashery, clouds, regrets. Going up.
| 上へまいります。上へまいります。紳士服、雲、後悔。上へまいります。
Sera.smug: A build-up that never got its drop. Convenient. Get in.
| サビにたどり着けなかったイントロね。ちょうどいい。乗って。
Joker.worried: Does it stop at the top?
| 最上階で止まりますか？
Sera.neutral: It will when I've finished with it.
| 私が止める。

# PreStageBattle
@scene rooftop
@music tense
@call Open
@set viewpoint = 2
Sera.determined: Top floor. And keep the music down, I'm taking readings.
| 最上階まで。それとBGMを下げて。計測中。
@set stageBattleSong = "rise"
@set stageBattleCharacter = "Sera"
@set stageBattleOutfit = "Stage"
@StageBattle

# PostStageBattle
@scene flies
@music sad
@call Open
@set viewpoint = 2
@sound drone
> Above the clouds there are ropes. The stars hang from them. The moon has a stencil on the back: THIS SIDE AWAY.
| 雲の上にはロープがあった。星が吊られている。月の裏には「こちらを客席に向けるな」の刻印。
Sera.surprised: It's a fly loft. The whole night is scenery, and somebody's holding it up.
| 舞台の天井裏だ。この夜は全部書き割りで、誰かが吊ってる。
Joker.worried: There's a figure on the highest catwalk. One arm raised, like a conductor.
| いちばん上の足場に人影が。指揮者のように、片腕を上げたままです。
> I point the microphone. From here the hum has a grain. A catch of breath. It's a shade flat.
| マイクを向ける。ここまで来ると、ノイズに肌理がある。息づかいがある。ほんの少しフラットしている。
> I would know that flat anywhere. I have been correcting it for as long as I can remember.
| このフラットなら、どこにいてもわかる。物心ついたときから、ずっと補正してきた。
Sera.sad: It's Grace. It's the last note of something, and she's still singing it.
| グレイスよ。何かの最後の音を、あの子はまだ歌い続けてる。
Joker.neutral: And if the note ended, the clock would move. It would be tomorrow.
| その音が終われば、時計は動く。明日になる。
Sera.sad: Yes. I have an appointment tomorrow.
| そう。そして私には、明日の予定がある。
Verse: Top floor. Oh, what a view. Going... down.
| 最上階でございます。まあ、いい眺め。下へ……まいります。
@scene rooftop
> On the way down a bolt of spare moonlight catches on my coat. I will have it made into something. Evidence.
| 降りる途中、予備の月光が一反、コートに引っかかった。何かに仕立てよう。証拠品として。
Sera.neutral: We found a loose cable. That's what we tell her.
| ケーブルが緩んでた。あの子にはそう言う。
Joker.sad: That's the first inaccurate thing I've heard you say.
| あなたが不正確なことを言うのは、初めてですね。

@if G_chapter_2 < 3
  @hide
  @sound reward
  > Clear bonus: Sera's outfit Blue Moon.
  | クリアボーナス：セラの衣装「Blue Moon」
  @set G_chapter_2 = 3
  @ClearBonus Name:"outfit,Blue Moon"
@end
@EndChapter

# Open
@set StoryUISetting = "Viewpoint"
@set chapter = "2-3"
@FinalizeInitialization
@return
