; Both Ends of the Wick
@scene rooftop
@music calm
@call Open
@set targetViewpoint = 1
@call Shared.TurnCard
> Dress rehearsal. I've got to the last line nine times. I've sneezed, fainted, and seen an interesting bird.
| 通し稽古。最後の一行まで九回行った。くしゃみして、気絶して、めずらしい鳥を見つけた。
Hitori.neutral: There are no birds. It's night.
| 鳥はいない。夜だから。
Grace.sad: It's you two. You're burning at both ends. When time starts again you'll get used up, and it'll be me who did it.
| あんたたちのせいだよ。両端から燃えてるんでしょ。時間が動いたら減っていく。あたしが動かすんだよ。
Zadadu.neutral: Yeah, we worked it out. Sera did. We've only got about eighty years.
| ああ、計算した。セラが。オレたち、あと八十年くらいしかねえんだ。
Grace.surprised: ...That's just a normal amount.
| ……それ、ふつうじゃん。
Hitori.happy: It's a normal amount. I've never wanted anything so much. I want to get a bad knee.
| ふつうだよ。こんなに欲しいものはない。ボク、膝とか悪くしてみたい。
Zadadu.determined: So we're not letting you chicken out. You only ever sing all-out in a duel. Well, here's a duel!
| だから逃がさねえ。おまえが本気で歌うのは決闘のときだけだ。なら、決闘だ！
@sound flame
@music tense
> They step apart. Red on one side, violet on the other, and the whole roof lights up between them.
| ふたりが左右に分かれる。片側に赤、片側に紫。そのあいだで、屋上ぜんぶが燃え上がる。
Hitori.determined: We wrote it ourselves. It has an ending. We won't stop until you sing it.
| ふたりで書いた曲。ちゃんと終わりがある。歌うまで、やめないから。
Sera.determined: Take my headphones. I'll be in your ear on every beat. Borrow my timing.
| 私のヘッドホンを使って。全部の拍で耳元にいる。私の正確さを貸す。
Grace.worried: What do you get?
| セラには何を貸せばいい？
Sera.happy: Your nerve. I'll need it after the show.
| 度胸を。終演後に要るから。

# PreStageBattle
@scene rooftop
@music tense
@call Open
@set viewpoint = 1
Grace.determined: Okay, you two. From the top, and all the way to the bottom!
| いいよ、ふたりとも。頭から、おしまいまで！
@set stageBattleSong = "cot"
@set stageBattleCharacter = "Grace"
@set stageBattleOutfit = "Stage"
@StageBattle

# PostStageBattle
@scene rooftop
@music hope
@call Open
@set viewpoint = 1
> Here it comes, the stair in the dark. Sera says, "Three, four." I step.
| 来た。暗闇の階段。セラが言う。「さん、し」。あたしは、踏む。
@stopMusic
> "...and that was the light that we had." And then there's nothing. It's so quiet. I keep my eyes shut.
| 「……それが、ふたりの灯でした」。そして何もなくなる。すごく静か。目を開けられない。
@sound applause
@music hope
Grace.surprised: What's that noise?
| 何、この音？
Joker.happy: Applause. The kind that comes after. You have only ever heard the kind that interrupts.
| 拍手です。終わったあとの。あなたは、途中で入る拍手しか知らなかった。
Grace.sad: Everybody's still here.
| みんな、まだいる。
Hakuno.happy: I did look for my coat. But only to put it round you.
| コートは探しましたよ。あなたに掛けるためですけど。
@sound chime
> One minute to midnight. Way up over the moon, somebody's arm is shaking.
| 真夜中まで、あと一分。月のずっと上で、誰かの腕が震えている。
Joker.determined: Play one more song, any you like, for luck. Then meet me where we choose our sets. The last show is waiting there.
| 景気づけに、好きな曲をもう一曲。そのあとフォルダ選択の画面へ。最終公演は、そこから始まります。

@if G_chapter_5 < 4
  @hide
  @sound reward
  > Clear bonus: Gold Coinz x3.
  | クリアボーナス：ゴールドコイン ×3
  @set G_chapter_5 = 4
  @ClearBonus Name:gold Amount:3
@end
@EndChapter

# Open
@set StoryUISetting = "Viewpoint"
@set chapter = "5-4"
@FinalizeInitialization
@return
