; Ink Tide
@scene mall
@music comic
@call Open
@set targetViewpoint = 1
@call Shared.TurnCard
> We're famous! Forty people came last time. One of them wasn't even lost.
| あたしたち、有名人！　この前は四十人も来た。道に迷ってない人も一人いた。
Hakuno.happy: We're in the Evening Post! "The drummer is a weather event. The pianist frightened me. Five stars."
| 夕刊に載っています！　「ドラマーは気象現象。ピアニストは怖かった。星五つ」。
Grace.happy: And me? What about me?
| あたしは？　あたしのことは？
Hakuno.worried: "The singer is the finest in Vesper, and I wonder what she is so afraid of."
| 「歌手はヴェスパー随一。だが、彼女は何をあんなに恐れているのだろう」。
Grace.smug: I'm buying sunglasses. Unrelated.
| サングラス買ってくる。関係ないけど。
@sound fall
@music tense
Sera.neutral: The fountain has turned black and grown arms. It's a surf tune. It's been soaking in newsprint.
| 噴水が黒くなって腕が生えた。サーフ・ロックね。新聞のインクを吸ってる。
Verse: Miss Grace! A few questions! Why do you always point the mic at the crowd for the last line?
| グレイスさん！　質問です！　最後の一行で、なぜいつもマイクを客席に向けるんです？
Grace.angry: Generosity!
| サービス精神！
Verse: Is it true you've never finished a book? A sandwich? A sen...
| 本を読み終えたことがないって本当？　サンドイッチも？　言いかけた言葉も？
Grace.angry: That is completely and utterly...!
| そんなの、まったくの、でたら……！
Sera.smug: Go on.
| 続けて。

# PreStageBattle
@scene mall
@music tense
@call Open
@set viewpoint = 1
Grace.determined: No more questions! This press conference is now a fight!
| 質問はここまで！　この記者会見は、ただいまより決闘になります！
@set stageBattleSong = "ikasu"
@set stageBattleCharacter = "Grace"
@set stageBattleOutfit = "Stage"
@StageBattle

# PostStageBattle
@scene mall
@music calm
@call Open
@set viewpoint = 1
Verse: Wipeout... Off the record, kid? I was a wave that never got to break. It's no way to live.
| やられた……。オフレコだがね、おれは砕けそこねた波なんだ。ろくな生き方じゃないよ。
> {Joker} bows, and it finally hits the beach. It looks so happy. I hate that it looks so happy.
| {Joker}が一礼すると、波はやっと浜に届いた。すごく幸せそうで。それが、すごく嫌だった。
Joker.neutral: Your jacket is ruined. The shop says you may have the mint one, for saving the fountain.
| 上着が台なしですね。噴水を救ったお礼に、お店がミント色のをくれるそうです。
Grace.happy: Ooh. It goes with the sunglasses.
| わあ。サングラスに合う。
Sera.worried: Grace. You're short of breath.
| グレイス。息が上がってる。
Grace.neutral: I just fought a squid.
| イカと戦ったばっかりだもん。
Sera.worried: You're short of breath when you sleep. As if some of you were always singing somewhere else.
| 寝てるときもよ。あなたの一部が、ずっとどこかで歌ってるみたいに。
Grace.smug: You listen to me sleep?
| あたしの寝息、聞いてるの？
Sera.angry: You nap on my mixing desk.
| 私のミキサーの上で寝るからでしょう。
> I laugh, and put the glasses on. They're really good. You can't see anything in them at all.
| あたしは笑ってサングラスをかける。これ、すごくいい。外から何も見えないもん。

@if G_chapter_2 < 1
  @hide
  @sound reward
  > Clear bonus: Grace's outfit Attitude Mint.
  | クリアボーナス：グレイスの衣装「Attitude Mint」
  @set G_chapter_2 = 1
  @ClearBonus Name:"outfit,Attitude Mint"
@end
@EndChapter

# Open
@set StoryUISetting = "Viewpoint"
@set chapter = "2-1"
@FinalizeInitialization
@return
