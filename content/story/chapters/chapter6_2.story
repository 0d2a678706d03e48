; The Night Is Ours
@scene flies
@music sad
@call Open
@set viewpoint = 0
@sound drone
@char Joker.sad tint:#6a60a8
> He is smaller than his voice. Every rope in the sky runs through his raised fist. He has your other eye.
| 声よりも小さな人だった。空じゅうのロープが、掲げた拳に集まっている。あなたのもう片方の目をしていた。
Fermata: I cannot feel my arm. I have not slept. But they were so happy, {Joker}. You saw them.
| 腕の感覚がない。ずっと眠っていない。でも、あの子たちは本当に幸せそうだったんだ。見ただろう。
@hide
Joker.neutral: I saw. You were right to love it. I have come to tell you what you missed while you were holding it.
| 見ました。愛して当然です。それを支えているあいだに、あなたが見逃したものを伝えに来ました。
@if G_date41 == 1
  Joker.happy: Grace holds your sleeve when she is frightened. She has sung a last line, and lived.
  | グレイスは怖いと袖をつかむんです。その彼女が最後の一行を歌って、無事でした。
@end
@if G_date41 == 2
  Joker.happy: Sera keeps a tape of the rain. She has a question to ask, and it has to be after the show.
  | セラは雨音のテープを持っています。聞きたいことがあって、それは終演後でないとだめなんです。
@end
@if G_date41 == 3
  Joker.happy: There are two twins. The second can eat three bowls. She was one bar away the entire time.
  | 双子はふたりいます。妹は三杯食べます。ずっと、たった一小節先にいたんですよ。
@end
Joker.happy: And the page you tore out is blank. She has written "Buy ink" on it.
| それから、あなたが破ったページは白紙でした。本人が「インクを買う」と書きましたよ。
Fermata: ...Blank? But the sign. We promised them for ever. It is up there in lights.
| ……白紙？　だが看板は。永遠を約束したんだ。電飾でそう書いた。
Fermata: No. If I let go and you are wrong, there is no taking it back. The night stays. I am sorry. I cannot open my hand.
| だめだ。手を放して、きみが間違っていたら取り返せない。夜は続く。すまない。手が、開かないんだ。
@music finale
@sound crash
> The whole sleepless sky wakes up and turns, every lamp and rope of it, the oldest unfinished song of all.
| 眠れない空のすべてが、灯りもロープも、身を起こす。いちばん古い、終われなかった歌だ。
Joker.determined: I know. That is why I brought a band. Sera, are we on?
| 知っています。だからバンドを連れてきました。セラ、つながっていますか？
Sera.determined: Every speaker in the city, through the hole in the roof. I knew it would be good for something.
| 街じゅうのスピーカーから、屋根の穴ごしに。あの穴、いつか役に立つと思ってた。

# PreStageBattle
@scene officestage
@music finale
@call Open
@set viewpoint = 0
Grace.determined: Good evening, Vesper! This is our last song! I've always wanted to say that. No I haven't. Here we go!
| こんばんは、ヴェスパー！　次が最後の曲です！　一度言ってみたかった。うそ。いくよ！
Sera.determined: I have the second verse. Breathe there. Then take the B, and I'll be under it.
| 二番は私が持つ。そこで息をして。そのあと高いシへ。下には私がいる。
@set stageBattleSong = "insomnia"
@set stageBattleCharacter = "Grace"
@set stageBattleOutfit = "Stage"
@StageBattle

# PostStageBattle
@scene officestage
@music finale
@call Open
@set viewpoint = 0
> Grace reaches the note, and meets herself there. It is dead in tune. She holds it one beat, for love. She lets it go.
| グレイスはあの音に届き、自分の声と重なった。寸分の狂いもない。愛しさのぶん一拍延ばし、そして手放す。
> All over the city, people sing their last lines. You open his fingers one by one, and bring the arm down together.
| 街じゅうで、人々が最後の一行を歌う。あなたは彼の指を一本ずつ開き、ふたりで腕を下ろした。
Fermata: Oh. It is like taking off tight shoes.
| ああ。きつい靴を脱いだようだ。
> You show him to seat A1. He sees the bows from the front. When you look again, there is half a mask on the cushion.
| 彼をAの１番へ案内する。彼は客席からカーテンコールを観た。次に見たとき、座席には仮面の半分があった。
> You keep it in your breast pocket, where it can hear. Then you walk to centre stage. There is one word left.
| よく聞こえるよう、それを胸ポケットにしまう。そして舞台の中央へ。残る言葉は、あとひとつ。
@stopMusic
Joker.happy: Ladies and gentlemen. Friends. You have been wonderful.
| 紳士淑女の皆さま。友人の皆さま。すばらしいお客さまでした。
* Goodnight. -> Say
| おやすみなさい。

# Say
@scene void
@sound chime
>> The clock strikes twelve. The applause takes off what is left of the roof. And then, for the first time, Vesper sleeps.
| 時計が十二時を打つ。拍手が、残っていた屋根を吹き飛ばす。そしてヴェスパーは、初めて眠りについた。
@scene sunrise
@music hope
Zadadu.surprised: THE SKY'S ON FIRE! ...Oh. Is THAT the band?
| 空が燃えてる！　……あっ。これが「アサ」か！
Udo: Broth's ready! ...Hm. Needs salt. Well, there's always tomorrow.
| スープができたよ！　……ん。塩が足りないね。ま、明日があるさ。
Grace.worried: So. It's the morning after closing. Go on, contractor. I'm ready.
| さて。千秋楽の翌朝だね。いいよ、請負人さん。覚悟はできてる。
Sera.smug: The order says "bring the house down." We did that last night. It doesn't specify a method. I've signed it off.
| 命令書には「劇場を吹き飛ばすこと」とある。昨夜、拍手で済んだ。手段の指定はない。完了届は出した。
Sera.happy: It's after the show. Do you want an engineer?
| 終演後よ。技師は要らない？
Grace.laugh: Yes. That's the whole sentence. I finished it!
| 要る。以上。ほら、最後まで言えた！
Hitori.surprised: Everyone. Come round the front. It was a full house, and the sign's on.
| みんな、表に来て。満員になったから、看板がついてる。
@scene dawn
@sound reward
@wait 3
> OUR STORY ISN'T OVER.
| OUR STORY ISN'T OVER――この物語は、まだ終わらない。
Hakuno.happy: R, T, O, R, V, E... He had it wrong. It's what you put up on closing night, so that people will come back.
| R、T、O、R、V、E……。あの人、覚え違いをしていたんですね。また来てもらうために、千秋楽に掲げる言葉です。
Joker.happy: Good morning, everyone. Rehearsal is at six.
| おはようございます、皆さん。稽古は六時からです。

@if G_chapter_6 < 2
  @set G_chapter_6 = 2
  @ClearBonus Name:gold Amount:3
@end
@EndChapter

# Open
@set StoryUISetting = "Viewpoint"
@set chapter = "6-2"
@FinalizeInitialization
@return
