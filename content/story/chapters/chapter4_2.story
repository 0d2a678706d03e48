; Hands off the Wheel
@scene archive
@music sad
@call Open
@set targetViewpoint = 4
@call Shared.TurnCard
> Archivist's log. {Joker} told us everything, and then apologised to each of us in alphabetical order.
| 書庫日誌。{Joker}はすべてを話して、それから五十音順に、ひとりずつ謝りました。
Fermata: Hello, little page. You have kept your corners beautifully.
| やあ、小さなページ。角がきれいなままだね。
Hakuno.neutral: You're the one who folded me.
| わたしを折ったのは、あなたですね。
Fermata: I tore you out so no one could read you. Then you looked so cold. I gave you glasses, for company.
| 誰にも読まれないように破った。そうしたら寒そうでね。寂しくないよう、眼鏡もつけた。
Fermata: You know what is printed on a last page. If the show ends you will be unfolded, and read, once.
| 最後のページに何が刷ってあるかは知っているね。ショーが終われば、きみは開かれ、一度だけ読まれる。
Hakuno.sad: ...Yes. I had worked that out.
| ……はい。それは、わかっていました。
Fermata: Then let me carry it. No choosing, no fear. Only a few strings.
| なら私に預けなさい。選ばなくていい、怖がらなくていい。糸を何本かつけるだけだ。
@sound paper
@music tense
> They come down so softly. My hand lifts by itself and picks up an eraser. It's restful. That's the horrid part.
| 糸はそっと降りてきます。手がひとりでに消しゴムを取ります。とても楽です。それが恐ろしいところです。
Joker.worried: Hakuno! Those are your double bars. You're rubbing them out.
| ハクノ！　それはあなたの終止線です。自分で消している。
> The cat. He's about to be lost again. He had only just got to sleep.
| あの猫の歌。また迷子になってしまう。やっと眠れたところなのに。
@if G_hakuJ == 1
  Hakuno.angry: ...No. This one has been returned. It is not overdue any more.
  | ……だめです。この子は返却済みです。もう延滞していません。
@else
  Hakuno.angry: ...No. Stay right behind me, {Joker}, like last time. Somebody is defacing a book, and it's me.
  | ……だめです。あのときみたいに後ろにいてください。本を傷めている人がいます。わたしです。
@end

# PreStageBattle
@scene archive
@music tense
@call Open
@set viewpoint = 4
Hakuno.determined: Friends, you may give the strings as many paper cuts as you like.
| みんな、あの糸なら、好きなだけ切っていいですよ。
@set stageBattleSong = "nulctrl"
@set stageBattleCharacter = "Hakuno"
@set stageBattleOutfit = "Stage"
@StageBattle

# PostStageBattle
@scene archive
@music calm
@call Open
@set viewpoint = 4
Verse: No strings... I'm falling over... Oh. I chose which way.
| 糸がない……倒れる……。ああ。倒れる向きは、自分で選べた。
Fermata: I only want you to last.
| きみに、なくなってほしくないだけなんだ。
Hakuno.happy: I know. You did my hair very nicely. But you made me able to love books, and I've noticed something.
| 知っています。髪も素敵に折ってくれました。でも本を好きになれるように作ったでしょう。それで気づいたんです。
Hakuno.neutral: Nobody loves a book by not reading it.
| 読まずにいることは、本を愛することになりません。
> He goes quiet. The strings go up. I am very brave until they're out of sight, and then I sit on the floor.
| 声がやみ、糸が昇っていきます。見えなくなるまでは勇敢でいて、それから床にへたりこみました。
Joker.sad: I will not say the word if it costs you. I want that understood.
| あなたと引き換えなら、私はあの言葉を言いません。それは覚えておいてください。
Hakuno.sad: That's just what he said, you know. You really are very alike.
| あの人と同じことを言うんですね。本当に、そっくりです。

@if G_chapter_4 < 2
  @hide
  @sound reward
  > Clear bonus: Hakuno Chip x2.
  | クリアボーナス：ハクノのチップ ×2
  @set G_chapter_4 = 2
  @ClearBonus Name:HakunoChip Amount:2
@end
@EndChapter

# Open
@set StoryUISetting = "Viewpoint"
@set chapter = "4-2"
@FinalizeInitialization
@return
