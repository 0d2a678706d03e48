; Side B Forever
@scene office
@music sad
@call Open
@set targetViewpoint = 2
@call Shared.TurnCard
> To land the note I need the song it belongs to. I have it. I've always had it. Bottom drawer, under the footrest.
| あの音を着地させるには、元の曲が要る。持っている。ずっと持っていた。いちばん下の引き出し、足置きの下。
@if G_bondS == 2
  Sera.neutral: You once told me to tell the equipment. I've asked the equipment to attend.
  | 前に、機材に直接言えって言ったわね。機材に同席してもらった。
@else
  Sera.neutral: You once said the equipment was fond of me. I'm about to test it to destruction.
  | 前に、機材も私が好きだって言ったわね。これから破壊試験をする。
@end
Grace.neutral: Why is everyone looking at me? Am I the equipment?
| なんでみんなこっち見るの？　あたし、機材なの？
@sound click
Tape: Site survey, the old theatre, night before demolition. North wall, brick. Some sort of concert going on.
| 現場調査、旧劇場、解体前夜。北壁、煉瓦。何かの演奏会をやっている。
Tape: South wall... The singer's flat. South wall is... Huh.
| 南壁……歌手がフラットしている。南壁は……。へえ。
Grace.surprised: And then it's just forty minutes of me.
| そのあと四十分、ずっとあたしの歌だ。
Sera.sad: Side A runs out on the held note. I said something on side B. I don't remember what. I've been careful not to.
| A面は、あの音の途中で切れる。B面で私は何か言った。覚えてない。思い出さないようにしてきた。
@music tense
Verse: Don't turn me over. Rewind. You like side A. We've been so happy, you and I, on side A.
| 裏返さないで。巻き戻して。A面が好きでしょう。ふたりでずっと、A面で幸せだったじゃない。
Grace.worried: Sera, the tape's got your arm!
| セラ、テープが腕に！
> I called her a coward about last lines. Eleven thousand plays of side A. It's possible I'm not well placed.
| 最後の一行から逃げるな、と彼女に言ってきた。A面の再生回数、一万一千回。人のことは言えないかもしれない。

# PreStageBattle
@scene office
@music tense
@call Open
@set viewpoint = 2
Sera.determined: Somebody hand me a pencil. I'm winding this to the end.
| 誰か鉛筆を。最後まで巻き取る。
@set stageBattleSong = "tape"
@set stageBattleCharacter = "Sera"
@set stageBattleOutfit = "Stage"
@StageBattle

# PostStageBattle
@scene office
@music calm
@call Open
@set viewpoint = 2
@sound click
Tape: Survey, continued. I've never made anything. I only know where things are weak.
| 調査、続き。私は何も作ったことがない。ものの弱いところがわかるだけ。
Tape: Hers is the top B. If someone stood under it, it would hold. She could sing anywhere. She doesn't need the walls.
| 彼女の弱点は高いシ。誰かが下で支えれば保つ。どこでだって歌える。この壁は要らない。
Tape: After the show I'm going to ask if she wants an engineer. Wherever she goes next. ...End of survey.
| 終演後、技師は要らないか聞いてみる。次にどこへ行くとしても。……調査終わり。
Grace.sad: You were going to come with me.
| ついてきてくれるつもりだったんだ。
Sera.sad: Apparently.
| そうらしい。
Grace.sad: I stopped the whole world so that nobody would leave, and you were waiting for it to finish so you could ask to STAY?
| 誰もいなくならないように世界を止めたのに、そっちは「いっしょにいたい」って言うために終演を待ってたの！？
Sera.neutral: It's a scheduling conflict.
| 日程の行き違いね。
Grace.laugh: Ask me, then!
| じゃあ聞いてよ！
Sera.happy: After the show.
| 終演後にね。

@if G_chapter_5 < 3
  @hide
  @sound reward
  > Clear bonus: Sera Gem x1.
  | クリアボーナス：セラのジェム ×1
  @set G_chapter_5 = 3
  @ClearBonus Name:SeraGem Amount:1
@end
@EndChapter

# Open
@set StoryUISetting = "Viewpoint"
@set chapter = "5-3"
@FinalizeInitialization
@return
