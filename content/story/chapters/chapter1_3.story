; Candlewax Toccata
@scene street
@music tense
@call Open
@set targetViewpoint = 3
@call Shared.TurnCard
> Okay, so, I'm not scared of the dark. I just have a professional rivalry with it.
| いいか、オレは暗いのが怖いんじゃねえ。商売がたきなだけだ。
Hakuno.worried: It's a toccata for a vigil. It was meant to blow out one candle at the end. It's been practising.
| お通夜のためのトッカータです。最後に蝋燭を一本消す曲で……ずっと練習していたようです。
Sera.neutral: Eleven streets dark so far. Everybody put away anything that burns.
| もう十一本の通りが真っ暗。燃えてるものは全部しまって。
Zadadu.worried: Ha ha! Yeah! Good thing none of us is anything that burns!
| ははっ！　だな！　この中に燃えてるやつがいなくてよかったぜ！
Verse: I smell a wick. One little flame... and two shadows. How untidy.
| 灯芯の匂いがする。小さな炎がひとつ……影はふたつ。だらしのないこと。
@sound flame
> The wind goes right through my ribs. The lantern gutters. I feel her flinch.
| 風があばらの中を吹き抜ける。ランタンが揺らぐ。あいつが身をすくめるのがわかった。
Lantern: ...Run, idiot.
| ……逃げなよ、ばか。
Grace.surprised: Did your lamp just call you an idiot?
| いま、ランプにばかって言われなかった？
Zadadu.angry: That was ME! I do that! It's called self-awareness!
| オレだよ！　オレが言ったの！　自己分析ってやつだ！
> If I run, it follows the smell. If I burn big enough, it won't notice there's anybody behind me.
| 逃げても匂いで追ってくる。でかく燃えてりゃ、後ろに誰かいるなんて気づかれねえ。

# PreStageBattle
@scene street
@music tense
@call Open
@set viewpoint = 3
Zadadu.determined: HEY, PIPES! You want a candle? I'm the whole birthday!
| おい、パイプ野郎！　蝋燭がほしいか？　こちとら誕生日まるごとだ！
@set stageBattleSong = "sulyvahn"
@set stageBattleCharacter = "Zadadu"
@set stageBattleOutfit = "Stage"
@StageBattle

# PostStageBattle
@scene street
@music calm
@call Open
@set viewpoint = 3
Verse: Ah... one candle, out. That is all I wanted. But mind yourself, loud child. Wax is not forever.
| ああ……一本、消せた。それで十分。だが気をおつけ、騒がしい子。蝋には限りがある。
@hide
@set targetViewpoint = 0
@call Shared.TurnCard
@scene rooftop
> You find him on the roof afterwards. He is not making any noise. It is like seeing the sea with the water out.
| そのあと、彼は屋上にいた。物音ひとつ立てていない。水を抜いた海を見るようだ。
Zadadu.sad: You heard, huh. I can't tell you yet. She doesn't like being talked about.
| 聞こえたよな。まだ言えねえんだ。あいつ、噂されるの嫌いだから。
Zadadu.neutral: But if there's somebody who can't make any noise, then somebody's gotta make double. That's just maths.
| でもよ、音を出せねえやつがいるなら、誰かが二人ぶん鳴らさなきゃだろ。算数だ。
* "You can be quiet with me." -> Comfort
| 「私の前では静かでもいいですよ」
* "Double the noise, double the wax." -> Push
| 「二倍鳴らせば、蝋も二倍減ります」

# Comfort
@set G_bondD = 1
Zadadu.happy: ...Yeah? Huh. Okay. Starting now. ...This is GREAT. Sorry.
| ……そうか？　へへ。じゃあ今から。……これ最高だな！　あ、わりい。
@goto AfterChoice

# Push
@set G_bondD = 2
Zadadu.angry: I know that! ...I know. Just don't tell her. She'd do something noble.
| わかってるよ！　……わかってる。あいつには言うな。立派なことしでかすから。

# AfterChoice
> You sit together. The lantern leans, very slightly, against his knee.
| 並んで座る。ランタンがほんの少し、彼の膝にもたれた。

@if G_chapter_1 < 3
  @hide
  @sound reward
  > Clear bonus: Zadadu Bit x3.
  | クリアボーナス：ザダドゥのビット ×3
  @set G_chapter_1 = 3
  @ClearBonus Name:ZadaduBit Amount:3
@end
@EndChapter

# Open
@set StoryUISetting = "Viewpoint"
@set chapter = "1-3"
@FinalizeInitialization
@return
