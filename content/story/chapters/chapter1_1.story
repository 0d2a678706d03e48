; Alley Cat Alibi
@scene archive
@music comic
@call Open
@set targetViewpoint = 4
@call Shared.TurnCard
> Archivist's log. Shelf 4,012 has been pushed onto the floor, one book at a time, while someone looked me in the eye.
| 書庫日誌。四〇一二番の棚の本が、一冊ずつ床に落とされました。犯人はわたしの目を見ながらやりました。
Verse: Wasn't me. I was at the fishmonger's. Ask anyone.
| おれじゃないね。魚屋にいたんだ。誰にでも聞いてみな。
Hakuno.angry: You are sitting on the evidence.
| 証拠品の上に座っていますよ。
Joker.neutral: A swing number, by the tail. How long has it been down here?
| あの尻尾はスウィングですね。いつからここに？
Hakuno.sad: Three days. I followed it the whole time. I was going to ask Grace to duel it, but...
| 三日前からです。ずっと追いかけていました。決闘はグレイスさんに頼むつもりでしたが……
Hakuno.worried: I only keep songs, {Joker}. I play a little piano at the back. I've never stood in front.
| わたしは歌を保管するだけなんです。後ろで少しピアノを弾くくらいで、前に立ったことはなくて。
@sound paper
Paper: Fwiiiip!
| ぱたーっ！
Verse: Ooh. This bird's crunchy.
| おっ。この鳥、ぱりぱりしてるな。
@music tense
Hakuno.determined: ...Put Gerald down.
| ……ジェラルドを放しなさい。
@hide
@set targetViewpoint = 0
@call Shared.TurnCard
> The temperature drops. She takes off her glasses, cleans them, and puts them back on. Her knees are knocking.
| 気温が下がった。彼女は眼鏡を外し、拭き、かけ直す。膝は笑っている。
* "Go on. It's overdue." -> Joke
| 「どうぞ。あの猫は延滞中です」
* "I'll be right behind you." -> Steady
| 「すぐ後ろにいますから」

# Joke
@set G_hakuJ = 1
Hakuno.laugh: Pff! It is, isn't it? Oh, that's better. My knees have stopped.
| ふふっ！　本当ですね。あ、楽になりました。膝が止まりました。
@goto PreStageBattle

# Steady
@set G_hakuJ = 2
Hakuno.happy: Thank you. Not too close, please. I don't know how wide I go.
| ありがとうございます。少し離れてくださいね。どこまで巻きこむか、わからないので。

# PreStageBattle
@scene archive
@music tense
@call Open
@set viewpoint = 0
Hakuno.determined: This is a library. You will be quiet, or you will be filed.
| ここは書庫です。静かにするか、綴じられるか、選んでください。
@set stageBattleSong = "whatcat"
@set stageBattleCharacter = "Hakuno"
@set stageBattleOutfit = "Stage"
@StageBattle

# PostStageBattle
@scene archive
@music calm
@call Open
@set viewpoint = 0
Verse: All right, it was me. All of it. I just wanted somebody to get to the bit where I come home.
| わかったよ、おれだよ。全部おれ。うちに帰るくだりまで、誰かに歌ってほしかっただけさ。
Hakuno.sad: You were a song about a lost cat. And they let go before you were found.
| 迷い猫の歌だったんですね。見つかる前に、手を放されてしまった。
Hakuno.happy: Here. Last line. "And there he was, asleep on the mat, as if he had never been gone."
| では、最後の一行です。「するとあの子は玄関で、何食わぬ顔で眠ってた」。
@sound chime
> You bow. The verse turns round three times, lies down on its own page, and becomes ink.
| あなたは一礼する。詩は三度回って自分のページに丸くなり、インクになった。
Joker.happy: You were magnificent. How is Gerald?
| お見事でした。ジェラルドの具合は？
Hakuno.happy: Damp, but proud. It's odd. When the cat bit him, I felt it in my own arm.
| 湿っていますが、誇らしげです。変ですね。この子が噛まれたとき、わたしの腕も痛くて。
> She rubs her wrist. There is no mark there. Only a small, sharp crease.
| 彼女は手首をさする。傷はない。小さな、くっきりした折り目があるだけだ。

@if G_chapter_1 < 1
  @hide
  @sound reward
  > Clear bonus: Hakuno Bit x3.
  | クリアボーナス：ハクノのビット ×3
  @set G_chapter_1 = 1
  @ClearBonus Name:HakunoBit Amount:3
@end
@EndChapter

# Open
@set StoryUISetting = "Viewpoint"
@set chapter = "1-1"
@FinalizeInitialization
@return
