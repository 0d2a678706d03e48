; Press Any Key
@scene office
@music daytime
@call Open
@set viewpoint = 0
> The city has talked of nothing but the minute. You declare an evening off. Four invitations slide under your door.
| 街は「あの一分」の話でもちきりだ。あなたは休みを宣言した。扉の下から、誘いの手紙が四通。
* Window-shopping with Grace -> WithGrace
| グレイスとウィンドウショッピング
* Listening to rain with Sera -> WithSera
| セラと雨音を聴く
* Noodles with the twins -> WithTwins
| 双子とうどん
* Folding paper with Hakuno -> WithHakuno
| ハクノと折り紙

# WithGrace
@set G_date41 = 1
@scene mall
Grace.happy: I never buy the last one of anything. Then there'd be a gap. ...Is the clock going to do that again?
| 最後の一個は買わない主義なの。棚が空いちゃうから。……ねえ、時計、また動くのかな。
> She holds your sleeve the whole way round, as though one of you might be taken off the shelf.
| 彼女はずっとあなたの袖をつかんでいた。どちらかが棚から下げられてしまうかのように。
@goto AfterChoice

# WithSera
@set G_date41 = 2
@scene rooftop
Sera.happy: Take the left ear. That's rain on our roof, from before you put a hole in it. I have no technical reason.
| 左耳を貸してあげる。あなたが穴を開ける前の、うちの屋根の雨音。技術的な理由はない。
> You listen to all ninety minutes. She says it is the best conversation she has had in years.
| 九十分、最後まで聴いた。ここ数年でいちばんいい会話だった、と彼女は言った。
@goto AfterChoice

# WithTwins
@set G_date41 = 3
@scene mallfood
Zadadu.laugh: Two bowls, Auntie! And they're BOTH getting eaten!
| おばちゃん、二杯！　今日は両方、食うやつがいるぞ！
Hitori.happy: Three. I have a lot to catch up on.
| 三杯。ボク、だいぶ遅れてるから。
@goto AfterChoice

# WithHakuno
@set G_date41 = 4
@scene archive
Hakuno.surprised: You tuck the corner under twice. Nobody does that. That's how my elbows are done.
| 角を二回折りこむんですね。そんな人、ほかにいません。わたしの肘と同じ折り方です。
> Neither of you says anything. The bird you made hops over and sits on her knee.
| ふたりとも、何も言わなかった。あなたの折った鳥が跳ねていって、彼女の膝に乗った。

# AfterChoice
@scene office
@music tense
@sound click
> When you get back, your typewriter is typing. It has your habit of hitting the E too hard.
| 戻ると、タイプライターがひとりでに動いていた。Eを強く打ちすぎる癖が、あなたと同じだ。
Verse: DEAR SIR OR MADAM. YOU OWE ME ONE MINUTE. I HAVE BEEN DICTATED BUT NOT SIGNED. PRESS ANY KEY.
| 拝啓　一分間ノ返却ヲ求ム。本状ハ口述済ミ、署名未了。何カキーヲ押セ。
Hitori.neutral: It says any key. It's obviously a trap.
| 「何かキーを」だって。どう見ても罠。
Zadadu.happy: I pressed all of them!
| 全部押した！

# PreStageBattle
@scene office
@music tense
@call Open
@set viewpoint = 0
Zadadu.determined: It's a drum kit with letters on! I was BORN to answer this mail!
| 文字つきのドラムじゃねえか！　この返事はオレが書く！
@set stageBattleSong = "1nput"
@set stageBattleCharacter = "Zadadu"
@set stageBattleOutfit = "Stage"
@StageBattle

# PostStageBattle
@scene office
@music sad
@call Open
@set viewpoint = 0
Verse: YOURS SINCERELY, AT LONG LAST...
| 敬具。ヤット、書ケタ……
@sound drone
Fermata: Fermata. The sign that means "hold this as long as you like." Good evening, {Joker}. You look half well.
| フェルマータ。「好きなだけ延ばせ」の記号だよ。こんばんは、{Joker}。半分だけ元気そうだね。
Joker.surprised: That is my voice.
| 私の声だ。
Fermata: Ours. It was closing night. The last note, the last bow, and one word left for the host to say.
| 私たちの声さ。あれは千秋楽だった。最後の音、最後のお辞儀。あとは司会が一言いうだけだった。
Fermata: I looked at them, and I kept my arm up. That is all. And one day half of me wondered what came next, and fell off.
| 私はあの子たちを見て、腕を下ろさなかった。それだけだ。やがて私の半分が続きを知りたがり、剥がれて落ちた。
Joker.sad: So it was I who stopped the night.
| では、夜を止めたのは私なんですね。
Fermata: Saved it. Read the sign over your door. I remember it well: OUR STORY FOREVER.
| 守ったんだよ。看板を読んでごらん。よく覚えている。OUR STORY FOREVER――「この物語を永遠に」。
Hitori.thinking: R, T, O, R, V, E. ...It fits. I hate that it fits.
| R、T、O、R、V、E。……合ってる。合ってるのが腹立つ。
Fermata: Ask them if they want a morning. Ask them what it costs. I shall be asking too.
| 朝がほしいか、あの子たちに聞くといい。その代償もね。私からも聞いてみるよ。

@if G_chapter_4 < 1
  @hide
  @sound reward
  > Clear bonus: Silver Coinz x3.
  | クリアボーナス：シルバーコイン ×3
  @set G_chapter_4 = 1
  @ClearBonus Name:silver Amount:3
@end
@EndChapter

# Open
@set StoryUISetting = "Viewpoint"
@set chapter = "4-1"
@FinalizeInitialization
@return
