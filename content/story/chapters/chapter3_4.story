; Wings over the Gallery
@scene officestage
@music sad
@call Open
@set targetViewpoint = 5
@call Shared.TurnCard
> I waited until they were asleep. I'm good at waiting. I put the lantern at centre stage and open the door.
| みんなが眠るまで待った。待つのは得意だ。舞台の真ん中にランタンを置いて、戸を開ける。
Ember: Nope.
| やだね。
Hitori.angry: Take it.
| 受け取ってよ。
Ember: It's cosy in here! You never said there was a little shelf!
| ここ快適だぞ！　ちっちゃい棚があるなんて聞いてねえ！
Hitori.angry: They cry when they think I'm not looking. I'm always looking. Take it, you enormous idiot.
| みんな、ボクが見てないと思って泣くんだ。いつも見てるのに。受け取れ、この大ばか。
Ember: I had it the whole night. I'm not going back to eating next to you.
| オレは一晩じゅう持ってた。おまえの横でひとりで食うのは、もう嫌なんだよ。
@sound fall
@music tense
Verse: I carry the fallen from the field. One flame, one bearer. Choose, or I take both.
| 我は倒れし者を運ぶ翼。炎ひとつに、担い手ひとり。選べ。さもなくば両方を連れてゆく。
Grace.determined: Sorry we're late! We were hiding behind the curtain the whole time!
| 遅れてごめん！　最初からずっと幕の裏にいた！
Hakuno.determined: I found your song! You two were never a solo. You're a round. One tune, and the second voice comes in late.
| おふたりの歌を見つけました！　独唱じゃなくて、輪唱です。ひとつの旋律に、ふたり目が遅れて入るんです。
Sera.neutral: The night stopped one bar before your entrance, Hitori. You aren't spare. You've been waiting for a cue.
| あなたの入りの一小節前で、夜が止まったのよ。余りものじゃない。きっかけ待ちだっただけ。
> A round. You don't hand the tune over. You just start, while the other one's still going.
| 輪唱。旋律は、渡すものじゃない。相手が歌っているうちに、ただ始めればいい。
Joker.determined: Ladies and gentlemen, for the first time on any stage: both of them. Hitori, you're on.
| 紳士淑女の皆さま、本邦初公開、ふたり揃っての登場です。ヒトリ、出番ですよ。

# PreStageBattle
@scene officestage
@music tense
@call Open
@set viewpoint = 5
Hitori.determined: Count us in, Zadadu. And for once in your life, don't rush.
| カウントして、ザダドゥ。一生に一度でいいから、走らないで。
@set stageBattleSong = "valkyrius"
@set stageBattleCharacter = "Hitori"
@set stageBattleOutfit = "Black Heart"
@StageBattle

# PostStageBattle
@scene officestage
@music hope
@call Open
@set viewpoint = 5
Verse: A candle lights a candle and is none the less. I had forgotten. I go home empty-handed, and glad.
| 灯は灯を点して、なお減らぬ。忘れていた。手ぶらで帰れるとは、喜ばしい。
@sound flame
@char Hitori.surprised
> The wick is burning at both ends. One red, one violet. Someone is standing on my foot.
| 芯の両端が燃えている。赤と、紫。誰かがボクの足を踏んでいる。
Zadadu.surprised: ...You're SHORT.
| ……おまえ、ちっちぇえな！
Hitori.sad: We're the same height.
| 同じ身長だよ。
Zadadu.sad: You've got a face! It's my face! It looks way better on you!
| 顔がある！　オレの顔だ！　おまえのほうが似合ってる！
Hitori.happy: You were early. In the second verse.
| 走ってたよ。二番のとこ。
> Then I can't say anything, because of the scarf, because he's hugging me, and then so is everybody.
| そのあとは何も言えなかった。マフラーのせいで。あいつが抱きついてきて、みんなも続いたせいで。
@if G_solidarity == 2
  Zadadu.laugh: Everyone gets a solo! You promised, {Joker}, and you DID it!
  | 全員にソロを！　約束、ほんとに守ったな、{Joker}！
@else
  Zadadu.laugh: Nobody solos alone! I get it now! I thought it was just bad grammar!
  | ソロでもひとりにしない！　やっとわかった！　言い間違いだと思ってた！
@end
@scene marquee
@sound chime
>> Across the city, with a noise like a knuckle cracking, the clock tower moves. It is four minutes to midnight.
| 街の向こうで、指を鳴らすような音を立てて、時計塔が動いた。真夜中まで、あと四分。

@if G_chapter_3 < 4
  @hide
  @sound reward
  > Clear bonus: Gold Coinz x2.
  | クリアボーナス：ゴールドコイン ×2
  @set G_chapter_3 = 4
  @ClearBonus Name:gold Amount:2
@end
@call Shared.UpdateAreas
@EndChapter

# Open
@set StoryUISetting = "Viewpoint"
@set chapter = "3-4"
@FinalizeInitialization
@return
