; One More Continue
@scene mallarcade
@music comic
@call Open
@set targetViewpoint = 4
@call Shared.TurnCard
> Archivist's log. I have been taken to an arcade, for fun. I have brought a pencil in case it happens.
| 書庫日誌。「遊び」に連れてこられました。発生したときのために、鉛筆を持ってきています。
Zadadu.laugh: You've NEVER played? What did you do when you were a kid?
| 一回もやったことねえの！？　子どものころ何してたんだよ？
Hakuno.thinking: I was... I expect I was smaller.
| わたしは……たぶん、もっと小さかったと思います。
> I look for it, the way I would look for any book. There isn't a gap on the shelf. There isn't a shelf.
| 本を探すときのように探してみます。棚に隙間があるのではなく、棚がありません。
@sound fall
Verse: CONTINUE? 9... 9... 9... I have reached level 99. I have not seen the credits. FIGHT ME.
| コンティニュー？　９……９……９……。我はレベル９９。エンディング未見。勝負せよ。
Verse: SCANNING. Drummer, level 16. Masked one, level one half. Librarian... ITEM.
| スキャン中。ドラマー、レベル１６。仮面、レベル二分の一。司書……アイテム。
Zadadu.angry: Hey! Take that back!
| おい！　取り消せ！
Hakuno.surprised: What sort of item?
| どんなアイテムですか？
Verse: KEY ITEM. Paper. Used once, at the end of the game.
| だいじなもの。紙製。ゲームの最後に、一度だけ使う。

# PreStageBattle
@scene mallarcade
@music tense
@call Open
@set viewpoint = 4
Hakuno.determined: I should like to see your sources. Zadadu, which button is violence?
| 出典を見せていただきます。ザダドゥさん、暴力はどのボタンですか？
@set stageBattleSong = "lvl99"
@set stageBattleCharacter = "Hakuno"
@set stageBattleOutfit = "Stage"
@StageBattle

# PostStageBattle
@scene mallarcade
@music calm
@call Open
@set viewpoint = 4
Verse: THANK YOU FOR PLAYING. Oh. So many names. I never knew so many people made me.
| あそんでくれて　ありがとう。おお。名前がこんなに。我はこんなに大勢に作られたのか。
Zadadu.happy: High score! And you won the cat hoodie! I'll go shake it out of the machine!
| ハイスコアだ！　景品の猫パーカーも当たったぞ！　機械から揺すり出してくる！
@hide
@set targetViewpoint = 0
@call Shared.TurnCard
@hide
@music sad
> She has pushed back her sleeve. Under the arcade lights you can see the creases, fine and straight, all the way up.
| 彼女は袖をまくっていた。ゲーム機の光の下、細くまっすぐな折り目が腕じゅうに見える。
Hakuno.sad: The programme with the page torn out. You saw the edge, {Joker}. Is it the same paper as me?
| ページが破られたプログラム。切り口を見ましたよね。あれは、わたしと同じ紙ですか？
* "Yes. I think it is." -> Honest
| 「ええ。同じだと思います」
* "I only saw Hakuno." -> Gentle
| 「私にはハクノしか見えません」

# Honest
@set G_hakuH = 1
Hakuno.happy: Thank you. It's a relief to be told by someone who'll still walk me home.
| ありがとうございます。いっしょに帰ってくれる人から聞けて、よかった。
@goto AfterChoice

# Gentle
@set G_hakuH = 2
Hakuno.happy: That's very kind, and not an answer. I'll file it under both.
| とても優しくて、答えになっていませんね。両方の棚に入れておきます。

# AfterChoice
Hakuno.thinking: The last page. Someone tore me out so that nobody could get to me. And then they folded me so carefully.
| 最後のページ。誰もたどり着けないように、誰かが破ったんです。なのに、こんなに丁寧に折って。
Hakuno.neutral: Don't tell the others yet. I'd like to wear the cat ears first, and be silly for a while.
| みなさんには、まだ内緒で。先に猫耳をつけて、しばらくふざけていたいんです。

@if G_chapter_2 < 2
  @hide
  @sound reward
  > Clear bonus: Hakuno's outfit Stray Cat.
  | クリアボーナス：ハクノの衣装「Stray Cat」
  @set G_chapter_2 = 2
  @ClearBonus Name:"outfit,Stray Cat"
@end
@EndChapter

# Open
@set StoryUISetting = "Viewpoint"
@set chapter = "2-2"
@FinalizeInitialization
@return
