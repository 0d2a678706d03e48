; Six Letters
@scene marquee
@music daytime
@call Open
@set viewpoint = 0
Grace.happy: There she is. Our theatre. Nine hundred seats, and some of them are safe!
| どう、あたしたちの劇場。九百席あって、何席かは座っても平気！
> Three rows of dead bulbs hang over the door, too sooty to read. Six letters still burn: R, T, O, R, V, E.
| 入口の上には、すすけて読めない電球が三列。六文字だけが灯っている。R、T、O、R、V、E。
Joker.thinking: What did it say when it all worked?
| 全部ついていたころは、何と書いてあったんです？
Zadadu.smug: "Really Terrific Orchestra, Very Excellent." I've done the research.
| 「リアルに・とっても・おもしろい・ロックの・バリバリ・エリート」。調べはついてる。
Sera.neutral: I've replaced every bulb and all the wire. It's not broken. It's waiting for a cue.
| 電球も配線も全部替えた。故障じゃない。きっかけを待ってる。
Grace.determined: And I know what for. A full house! Fill every seat and it'll light right up. I can feel it.
| 何を待ってるかはわかってる。満員御礼だよ！　全席埋めたら、ぱーっと灯る。絶対そう。
Hakuno.neutral: Our record is one. She came in to get out of the rain.
| 最高記録はお一人です。雨宿りの方でした。
Grace.laugh: And she stayed till it stopped! So, producer. Produce!
| でも、やむまでいてくれたでしょ！　さあプロデューサー、プロデュースして！
Joker.thinking: Verses are falling all over town, and we alone can end them. That is not a chore. That is a show.
| 街じゅうに詩が落ちていて、終わらせられるのは私たちだけ。これは雑用じゃない。興行です。
Sera.surprised: ...That's an actual idea. I wasn't prepared.
| ……まともな案が出た。心の準備をしてなかった。
Grace.happy: Then we need a motto. Something to yell with our hands in a pile.
| じゃあ合言葉がいるね。手を重ねて叫ぶやつ。
* "Nobody solos alone." -> Together
| 「ソロでも、ひとりにしない」
* "Everyone gets a solo." -> Everyone
| 「全員に、ソロを」

# Together
@set G_solidarity = 1
Sera.neutral: That is a contradiction.
| 矛盾してる。
Hakuno.happy: I like it. It means someone is always in the wings.
| わたしは好きです。袖にいつも誰かがいる、ってことですよね。
@goto AfterChoice

# Everyone
@set G_solidarity = 2
Zadadu.sad: ...Everyone? You promise? Even if they're kind of hard to see?
| ……全員か？　約束だぞ。ちょっと見えにくいやつでもだぞ？
Joker.happy: Especially then.
| そういう人こそ、です。

# AfterChoice
> Five hands go in. Zadadu puts in his other one too, the one with the lantern.
| 五人の手が重なる。ザダドゥはもう片方の手も乗せた。ランタンを持ったほうの手を。
Grace.laugh: To a full house! And may the night never end!
| 満員の客席に！　この夜がずっと続きますように！
@stopMusic
@sound drone
> In the hush that follows you hear it for the first time: very high, very far, one note that does not move.
| そのあとの静けさの中で、初めて聞こえた。とても高く、とても遠く、動かないひとつの音が。

@if G_chapter_0 < 4
  @hide
  @sound reward
  > Clear bonus: Gold Coin x1.
  | クリアボーナス：ゴールドコイン ×1
  @set G_chapter_0 = 4
  @ClearBonus Name:gold Amount:1
@end
@EndChapter

# Open
@set StoryUISetting = "Viewpoint"
@set chapter = "0-4"
@FinalizeInitialization
@return
