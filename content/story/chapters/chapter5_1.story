; Wrecking Ballad
@scene archive
@music tense
@call Open
@set targetViewpoint = 4
@call Shared.TurnCard
> Archivist's log. With the clock moving, the sky has begun to slip. We ended sixty verses today. I'm out of ink.
| 書庫日誌。時計が動いて、空がずれ始めました。今日は六十の詩を終わらせました。インクが切れました。
@sound crash
Verse: I WAS A LOVE SONG! I HAVE BEEN BUILDING TO THE KEY CHANGE FOR THIRTY YEARS!
| おれはラブソングだった！　三十年、転調を待って盛り上がり続けてきた！
Sera.worried: Forty tonnes, on a chain. It'll go through all nine miles. Get what you can carry.
| 四十トン、鎖つき。書架を端まで貫通する。持てるだけ持って逃げて。
Hakuno.neutral: No. Open the skylights, please. I'm going to let the songs go home to the people who began them.
| いいえ。天窓を開けてください。歌を、歌い始めた人たちのところへ帰します。
Zadadu.surprised: All of them? That's your whole thing!
| 全部か！？　おまえの全部じゃねえか！
Hakuno.happy: I was only minding them. Everyone will need their own, for the ending.
| お預かりしていただけです。終わらせるには、みなさん自分の歌が要りますから。
Hakuno.neutral: And {Joker}, I'm going to unfold my left hand and look. I'd like to know what I say before everyone else does.
| それから{Joker}、左手を開いて、見てみます。自分に何と書いてあるか、先に知っておきたいので。
@hide
@set targetViewpoint = 0
@call Shared.TurnCard
Hakuno.sad: If it's "The End," and I go flat afterwards... it would be nice to have been somebody.
| もし「おしまい」で、そのあと平らな紙に戻るなら……誰かだったことに、なれたらいいな。
* "I will remember every crease." -> Remember
| 「折り目のひとつまで覚えています」
* "Tell me yourself, tomorrow." -> Refuse
| 「明日、自分の口で話してください」

# Remember
@set G_hakuR = 1
Hakuno.happy: Then I'm in an archive. Oh, it's a lovely feeling. No wonder they stay.
| では、わたしも収蔵されたんですね。ああ、いい気持ち。歌が居つくわけです。
@goto PreStageBattle

# Refuse
@set G_hakuR = 2
Hakuno.laugh: An appointment! I've never had one. I should hate to be late.
| お約束ですね！　初めてです。遅れるわけにはいきませんね。

# PreStageBattle
@scene archive
@music tense
@call Open
@set viewpoint = 0
Hakuno.determined: The archive is closing. Please bring your wrecking ball to the front desk.
| まもなく閉館です。鉄球をお持ちの方は、カウンターまでお越しください。
@set stageBattleSong = "annihilator"
@set stageBattleCharacter = "Hakuno"
@set stageBattleOutfit = "Stage"
@StageBattle

# PostStageBattle
@scene archive
@music hope
@call Open
@set viewpoint = 0
@sound paper
> The ballad gets its key change and weeps with relief. Above it, nine miles of paper rise like starlings.
| バラードは転調を果たし、男泣きした。その上を、書庫じゅうの紙が椋鳥のように舞い上がる。
> In the empty room, Hakuno opens her hand, one fold at a time. She looks for a long while. She turns it over.
| からになった部屋で、ハクノは手をひと折りずつ開いた。長いこと見つめ、裏返す。
Hakuno.surprised: It's blank.
| 白紙です。
Hakuno.surprised: There's only a little heading. It says... "Notes."
| 小さな見出しがあるだけ。ええと……「メモ」。
Joker.happy: The back page of a programme. Where people write the name of the tune they liked, and where to meet after.
| プログラムの最後のページ。気に入った曲の名前や、終演後の待ち合わせ場所を書くところです。
Hakuno.sad: He never looked. He was so afraid of what I said that he never looked.
| あの人、見なかったんですね。何が書いてあるか怖くて、一度も。
Hakuno.laugh: I'm not the end! I'm for afterwards!
| わたし、おしまいじゃありません！　そのあとのための紙です！
> She borrows your pen and, in tiny letters on her palm, writes: "Buy ink."
| 彼女はあなたのペンを借り、手のひらに小さく書いた。「インクを買う」。

@if G_chapter_5 < 1
  @hide
  @sound reward
  > Clear bonus: Hakuno Gem x1.
  | クリアボーナス：ハクノのジェム ×1
  @set G_chapter_5 = 1
  @ClearBonus Name:HakunoGem Amount:1
@end
@EndChapter

# Open
@set StoryUISetting = "Viewpoint"
@set chapter = "5-1"
@FinalizeInitialization
@return
