; Brass Menagerie
@scene officelocker
@music daytime
@call Open
@set targetViewpoint = 3
@call Shared.TurnCard
> New jacket! Fireproof! It's for the audience's safety. Also it hides that you can kind of see through my arm.
| 新しいジャケット！　防火仕様！　客の安全のためだ。あと、腕がちょっと透けてるのも隠せる。
Grace.laugh: Eight hundred and ninety-nine! One more and the sign lights up!
| 八百九十九席！　あとひとつで看板が灯るよ！
Hakuno.neutral: Seat A1 has been reserved since before the records. Nobody ever comes.
| Aの１番は、記録が始まる前から予約席なんです。どなたも来ませんけど。
@hide
Lantern: You're down to a stub. Sit this one out.
| もう燃えさしじゃないか。今回は休みなよ。
Zadadu.smug: With this crowd? If they all sing about me, maybe there's enough real left over for you.
| この大入りで？　全員がオレを歌えば、余った「本物」がおまえに回るかもしれねえだろ。
Lantern: I never asked to come out.
| 出たいなんて言ってない。
Zadadu.sad: You hum, when you think I'm asleep. You know all the harmonies.
| オレが寝てると思って、鼻歌うたってるだろ。ハモり、全部覚えてるじゃねえか。
@scene officestage
@music tense
@sound fall
Verse: ROLL UP! The greatest finale never performed! Forty trombones and a LION!
| さあお立ち会い！　幻の大フィナーレ！　トロンボーン四十本と、ライオンだ！
Sera.surprised: It's too big. If that lands on the stalls... Grace, wait for my mark. Zadadu? Zadadu!
| 大きすぎる。客席に落ちたら……グレイス、合図を待って。ザダドゥ？　ザダドゥ！

# PreStageBattle
@scene officestage
@music tense
@call Open
@set viewpoint = 3
Zadadu.determined: Watch this, sis. I'm gonna be loud enough for BOTH of us!
| 見てろよ。二人ぶん、ぶちかましてやる！
@set stageBattleSong = "lions"
@set stageBattleCharacter = "Zadadu"
@set stageBattleOutfit = "Stage"
@StageBattle

# PostStageBattle
@scene officestage
@music hope
@call Open
@set viewpoint = 3
@sound applause
Crowd: ZA-DA-DU! ZA-DA-DU!
| ザ・ダ・ドゥ！　ザ・ダ・ドゥ！
@hide
@set targetViewpoint = 0
@call Shared.TurnCard
@scene officelounge
> The party goes on for hours, all of them five to midnight. Someone calls for a toast. Everyone looks at you.
| 打ち上げは何時間も続いた。ずっと真夜中の五分前のまま。乾杯の声がかかり、皆があなたを見る。
* "To my family." -> Family
| 「私の家族に」
* "To the finest company in Vesper." -> Company
| 「ヴェスパー最高の一座に」

# Family
@set G_family = 1
Grace.sad: Oh, no fair. I had mascara on.
| ちょっと、ずるい。マスカラしてるのに。
@goto AfterChoice

# Company
@set G_family = 2
Sera.happy: The only company in Vesper. Accepted.
| ヴェスパー唯一の一座だけど。異議なし。

# AfterChoice
Zadadu.happy: Hey, {Joker}. Did it work? Does the lantern look any brighter to you?
| なあ、{Joker}。うまくいったかな。ランタン、少しは明るくなったか？
@stopMusic
@char Zadadu tint:#ffb0a0 blur:0.4
> It does not. But you can read the fire notice on the wall behind him, through his chest.
| なっていない。そのかわり、彼の胸ごしに、後ろの壁の「火の用心」が読める。
Joker.worried: Zadadu...
| ザダドゥ……
Zadadu.laugh: Just tired! Great show, huh? Best one yet.
| 疲れただけだって！　いいショーだったよな。今まででいちばんだ。

@if G_chapter_2 < 4
  @hide
  @sound reward
  > Clear bonus: Zadadu's outfit Crimson Heat and Gold Coin x1.
  | クリアボーナス：ザダドゥの衣装「Crimson Heat」、ゴールドコイン ×1
  @set G_chapter_2 = 4
  @ClearBonus Name:"outfit,Crimson Heat"
  @ClearBonus Name:gold Amount:1
@end
@EndChapter

# Open
@set StoryUISetting = "Viewpoint"
@set chapter = "2-4"
@FinalizeInitialization
@return
