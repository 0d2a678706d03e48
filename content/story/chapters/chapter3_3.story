; Fetch the Sun
@scene officestage
@music calm
@call Open
@set targetViewpoint = 2
@call Shared.TurnCard
> Hitori plays his parts perfectly, at one tenth the volume. I've never had a cleaner mix. I can't stand it.
| ヒトリは彼のパートを完璧に叩く。十分の一の音量で。かつてなくきれいなミックスだ。耐えられない。
Sera.neutral: Put the lantern by this microphone. I've been getting a tick on channel six.
| ランタンをこのマイクの前に。六番チャンネルに、ずっとノイズが入る。
Hitori.neutral: It's empty. I've looked. I look a lot.
| からっぽだよ。見たもん。何度も見た。
Ember: ...two, three, four... one, two, three, four...
| ……ツー、スリー、フォー……ワン、ツー、スリー、フォー……
Hitori.surprised: He's counting.
| カウントしてる。
Sera.happy: He's rushing. It's him.
| しかも走ってる。本人ね。
> One ember, under the wick. It needs real heat, and there has been none in this city since the sun was put away.
| 芯の下に残り火がひとつ。本物の熱がいる。でも太陽が片づけられて以来、この街にそんなものはない。
@sound fall
@music comic
Verse: WOOF! They threw the big ball! It went over the edge of the world! I've been looking for AGES!
| ワン！　でっかいボール投げてもらったの！　世界のはしに落ちたの！　ずーっと探してるの！
Hakuno.thinking: A morning song! It's about a dog who fetches the sun. If it reached its last verse, even for a moment...
| 朝の歌です！　太陽を取ってくる犬の。ほんの一瞬でも、最後の節まで行けたら……
Joker.worried: It's eleven feet tall and it wants to play.
| 体高三メートル半で、遊びたがっていますが。

# PreStageBattle
@scene officestage
@music tense
@call Open
@set viewpoint = 2
Sera.determined: I'm a cat person. Sit. Stay. Now... FETCH.
| 私は猫派なの。おすわり。待て。よし……取ってこい！
@set stageBattleSong = "parhelion"
@set stageBattleCharacter = "Sera"
@set stageBattleOutfit = "Stage"
@StageBattle

# PostStageBattle
@scene rooftop
@music hope
@call Open
@set viewpoint = 2
> It comes back with a scrap of something gold, and drops it at my feet. My face is warm. I didn't know light did that.
| 犬は金色のかけらをくわえて戻り、足元に置いた。顔があたたかい。光にそんな機能があるとは。
Sera.happy: Good dog. ...Best dog.
| いい子。……最高の子。
@hide
@set targetViewpoint = 0
@call Shared.TurnCard
> The scrap of sun goes into the lantern. The ember turns over, like someone who has been called for school.
| 太陽のかけらをランタンに入れる。残り火が寝返りを打った。朝、起こされた子どものように。
Hitori.neutral: It'll hold him long enough to swap. I give the flame back, I go back in. Everyone gets the loud one.
| これで交代するまでは保つ。炎を返して、ボクは中に戻る。みんなには、うるさいほうが帰ってくる。
Hitori.sad: It's fine. It was a nice week. I had a noodle.
| いいんだ。楽しい一週間だった。うどんも食べたし。
* "We'd miss the quiet one." -> Comfort
| 「静かなほうがいないと寂しい」
* "Is that what you want?" -> Push
| 「それがあなたの望みですか」

# Comfort
@set G_bondH = 1
Hitori.sad: ...Don't. I'd nearly finished not wanting things.
| ……やめてよ。何も欲しがらない練習、もう少しで終わるとこだったのに。
@goto AfterChoice

# Push
@set G_bondH = 2
Hitori.angry: No. Obviously not. I want to stand next to him and tell him he's early. Happy?
| 違う。決まってるでしょ。隣に立って「走ってる」って言ってやりたいよ。満足？

# AfterChoice
Joker.determined: Then don't decide yet. I am the producer, and I have not approved this casting.
| なら、まだ決めないで。プロデューサーは私です。その配役は承認していません。

@if G_chapter_3 < 3
  @hide
  @sound reward
  > Clear bonus: Ashes x50.
  | クリアボーナス：灰 ×50
  @set G_chapter_3 = 3
  @ClearBonus Name:Ashes Amount:50
@end
@EndChapter

# Open
@set StoryUISetting = "Viewpoint"
@set chapter = "3-3"
@FinalizeInitialization
@return
