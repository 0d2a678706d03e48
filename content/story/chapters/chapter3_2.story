; Nobody's Name
@scene officelounge
@music sad
@call Open
@set viewpoint = 0
> Nobody has touched the drum kit. There are two bowls of noodles on the table, because Grace ordered from habit.
| ドラムには誰も触れていない。卓上にはうどんが二杯。グレイスが、いつもの癖で頼んでしまった。
Sera.neutral: Twins, one flame between them. Whoever holds it is real. She has been in the locker room for three days.
| 双子で、炎はひとつ。持っているほうが本物になる。あの子は三日、楽屋にこもってる。
* Go in and sit with her. -> Visit
| 中に入って、そばに座る
* Leave a bowl at her door. -> Noodles
| 扉の前にうどんを置く

# Visit
@set G_visit32 = 1
@scene officelocker
Hitori.sad: I don't know how to be looked at. Could you face the wall?
| 見られるのに慣れてない。壁のほう、向いててくれる？
> You face the wall. After an hour, a back leans against yours. It weighs almost nothing.
| あなたは壁を向いた。一時間後、背中に背中がもたれてきた。ほとんど重さがなかった。
@goto AfterDoor

# Noodles
@set G_visit32 = 2
@scene officelocker
Hitori.sad: ...So that's what it tastes like. He described it wrong. He just said "GOOD."
| ……こんな味だったんだ。あいつの説明、全然違う。「うめえ」しか言わないんだもん。
> Through the door you hear her eat exactly half.
| 扉ごしに、きっちり半分だけ食べる音がした。

# AfterDoor
@scene street
@music tense
Grace.worried: She's gone! And nobody's ever sung about her, she'll go thin in no time out here!
| いなくなった！　あの子、誰にも歌われたことないんだよ。外にいたら、すぐ薄くなっちゃう！
* "Split up. Cover every street." -> Split
| 「手分けして全部の通りを」
* "Stay together. No more losses." -> Stay
| 「離れないで。もう誰も失えない」

# Split
@set G_split32 = 1
> You scatter. It is Hakuno's paper friends who find her, and you who arrive out of breath.
| 皆で散った。見つけたのは紙のともだちで、息を切らして駆けつけたのがあなただった。
@goto AfterSearch

# Stay
@set G_split32 = 2
> You go hand in hand, like a school outing. It is slower, but four voices carry her name a long way.
| 遠足のように手をつないで進む。遅いけれど、四人で呼ぶ名前は遠くまで届いた。

# AfterSearch
@scene harbor
@char Hitori.sad tint:#9a90c8 blur:0.5
Verse: Come under my hood. I am the song with no title. Nobody will miss you, and it will not be your fault.
| フードの中へおいで。私は題名のない歌。誰もきみを惜しまないし、きみのせいにもならない。
Hitori.sad: If I go out, maybe the flame goes back to him.
| ボクが消えれば、炎はあいつに戻るかもしれない。
Hakuno.angry: It doesn't. I looked it up. And you are wrong about nobody.
| 戻りません。調べました。それに「誰も」というのは間違いです。

# PreStageBattle
@scene harbor
@music tense
@call Open
@set viewpoint = 0
Hakuno.determined: I don't allow untitled works. It will pretend to be over, {Joker}. Don't bow until I say.
| 無題の作品は認めません。終わったふりをしてきますよ、{Joker}。合図までお辞儀は待って。
@set stageBattleSong = "unknown"
@set stageBattleCharacter = "Hakuno"
@set stageBattleOutfit = "Stage"
@StageBattle

# PostStageBattle
@scene harbor
@music hope
@call Open
@set viewpoint = 0
Hakuno.neutral: Here is your card. "Hitori. One copy. Irreplaceable." I made it ages ago. I heard you humming.
| あなたの目録カードです。「ヒトリ。一点もの。替えはなし」。ずっと前に作りました。鼻歌が聞こえたので。
Hitori.surprised: You knew?
| 知ってたの？
Hakuno.happy: I'm a page somebody tore out of a book. We loose things notice each other.
| わたしは本から破られたページなんです。はぐれたもの同士は、気づくものですよ。
Grace.surprised: You're a WHAT?
| えっ、何だって！？
Hakuno.happy: Later, Grace. Sing her name, please. She's blurring.
| あとにしましょう、グレイスさん。名前を歌ってあげて。にじんでいます。
> Grace sings it, just the three syllables, over and over. Slowly, the girl gets her edges back.
| グレイスは歌った。たった三音を、何度も何度も。少女の輪郭が、ゆっくり戻ってくる。
Hitori.sad: ...You're flat.
| ……フラットしてる。
Sera.happy: Oh, I like her.
| この子、気に入った。

@if G_chapter_3 < 2
  @hide
  @sound reward
  > Clear bonus: Ashes x50.
  | クリアボーナス：灰 ×50
  @set G_chapter_3 = 2
  @ClearBonus Name:Ashes Amount:50
@end
@EndChapter

# Open
@set StoryUISetting = "Viewpoint"
@set chapter = "3-2"
@FinalizeInitialization
@return
