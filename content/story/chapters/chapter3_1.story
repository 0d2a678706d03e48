; It Came Back Louder
@scene street
@music tense
@call Open
@set targetViewpoint = 1
@call Shared.TurnCard
> We've never had one come back. But I know this tune. It's the little one from the night {Joker} fell.
| 戻ってきた詩なんて、今までなかった。でもこの節は知ってる。{Joker}が落ちてきた夜の、あのちびだ。
Hakuno.worried: Someone has rubbed out my double bar. And drawn thorns on it.
| 誰かがわたしの終止線を消しています。そのうえ、棘まで描き足して。
Stranger: I mended it. You had let it die. I shall mend them all, as often as it takes.
| 直してあげたのさ。きみたちが死なせたからね。何度でも、全部直すよ。
Verse: It hurts... I was asleep... why am I AWAKE...
| 痛い……眠ってたのに……どうして起こしたの……！
Zadadu.determined: Leave it to me! One, two, three, f...
| 任せろ！　ワン、ツー、スリー、フォ……
> The sticks go through his fingers and clatter on the road.
| スティックが指をすり抜けて、道に転がった。
Zadadu.surprised: Huh. That's new.
| あれ。こんなの初めてだ。
Sera.worried: Grace, it's going for the lantern!
| グレイス、ランタンを狙ってる！
@sound crash
> He doesn't even think. He just curls up round it, and the thorns go in.
| あいつは考えもしなかった。ただランタンを抱えて丸くなって、そこに棘が刺さった。

# PreStageBattle
@scene street
@music tense
@call Open
@set viewpoint = 1
Grace.angry: Get AWAY from my drummer!
| うちのドラマーから、離れろっ！
@set stageBattleSong = "recrudescence"
@set stageBattleCharacter = "Grace"
@set stageBattleOutfit = "Stage"
@StageBattle

# PostStageBattle
@scene street
@music sad
@call Open
@set viewpoint = 1
> It's over. I run. There's hardly anything to kneel next to, just a scarf with a glow in it.
| 終わった。走る。膝をついても、そこにはもう、ぼんやり光るマフラーしかない。
@char Zadadu.happy tint:#ff9a80 blur:0.6
Zadadu.happy: Hey. Don't make that face. There's a bit left. It's enough for somebody who doesn't shout.
| よう。そんな顔すんな。まだ少し残ってる。叫ばねえやつなら、これで足りる。
Lantern: Don't. Zadadu, don't you dare.
| やめて。ザダドゥ、許さないから。
@sound chime
@avatar Lantern sprite:faces/Hitori
@wait 1
Zadadu.happy: Guys, this is my sister. She's the funny one. She likes the smell of noodles. Be nice.
| みんな、オレの妹だ。オレより面白い。うどんの匂いが好きだ。よろしくな。
Zadadu.laugh: Your turn, Hitori. Sorry I hogged it.
| 交代だ、ヒトリ。ひとり占めして悪かったな。
@hide
@sound flame
@wait 1
> He opens the little glass door and breathes out. The red goes violet.
| あいつは小さなガラス戸を開けて、息を吹きこんだ。赤が、紫に変わる。
Hitori.sad: ...
| ……
> There's a girl in a violet hood, sitting in the road. She has his eyes. She's holding an empty lantern.
| 紫のフードの女の子が、道に座りこんでいる。あいつと同じ目。手には、からっぽのランタン。
Grace.sad: Hi. I'm...
| はじめまして。あたしは……
Hitori.sad: Grace. I know. I know all of you. I've been at every rehearsal.
| グレイス。知ってる。全員知ってる。練習には、毎回いたから。
Hitori.angry: I had one job. It was to not be the reason.
| ボクの役目はひとつだけだったのに。「ボクのせい」にならないことだけ。
> I've never heard the street so quiet. I keep waiting for someone to count us in.
| こんなに静かな通りは初めてだ。誰かがカウントを始めるのを、あたしはずっと待っていた。

@if G_chapter_3 < 1
  @hide
  @sound reward
  > Clear bonus: Ashes x50 and Hitori's outfit Black Heart.
  | クリアボーナス：灰 ×50、ヒトリの衣装「Black Heart」
  @set G_chapter_3 = 1
  @ClearBonus Name:Ashes Amount:50
@end
@call Shared.UpdateAreas
@EndChapter

# Open
@set StoryUISetting = "Viewpoint"
@set chapter = "3-1"
@FinalizeInitialization
@return
