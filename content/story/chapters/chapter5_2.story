; Ninety-Nine Percent
@scene mallarcade
@music daytime
@call Open
@set targetViewpoint = 5
@call Shared.TurnCard
> Everyone has their songs back and nobody's finishing them. They stand around holding them like wet cats.
| 歌は全員の手に戻ったのに、誰も終わらせない。濡れた猫みたいに抱えて、突っ立っている。
Sera.neutral: They think whatever they stop singing about will vanish. I've patched into every speaker in Vesper. Someone talk.
| 歌うのをやめたら消える、と思ってるのよ。街じゅうのスピーカーにつないだ。誰か話して。
Zadadu.laugh: PEOPLE OF VESPER! IT'S FINE! PROBABLY!
| ヴェスパーのみんな！　大丈夫だ！　たぶん！
Sera.neutral: Panic is up eleven percent.
| パニックが一一パーセント増えた。
@sound fall
@music tense
Verse: Sending... 99%. Sending... 99%. I am every message that somebody nearly sent. The line is mine.
| 送信中……９９％。送信中……９９％。私は、送られかけたすべての言葉。回線はもらう。
> I know that thing. I lived there. Everything ready to say, and the little bar not moving.
| こいつは知ってる。ボクもそこに住んでた。言うことは全部できてるのに、バーが動かない場所。
Zadadu.worried: It's gotta be somebody who knows what it's like, not being sung about. ...I can do it for you. If you want.
| 歌われないのがどんなか、知ってるやつじゃなきゃだめだ。……代わりに言ってやろうか。おまえがよければ。
> He asked. He's never asked before. He's holding out the microphone and biting his scarf to keep quiet.
| 聞いてくれた。初めてだ。マイクを差し出して、黙っているためにマフラーを噛んでいる。
@if G_bondH == 2
  Hitori.determined: No. I want to. {Joker} keeps asking what I want, and it's become a habit.
  | いい。ボクがやりたい。{Joker}に望みを聞かれてから、癖になった。
@else
  Hitori.determined: No. Somebody said they'd miss the quiet one. Let's see if anyone else would.
  | いい。静かなほうがいないと寂しいって言われたから。ほかにもいるか、試してみる。
@end

# PreStageBattle
@scene mallarcade
@music tense
@call Open
@set viewpoint = 5
Hitori.determined: One percent. Move. I have something to say.
| 残り一パーセント。どいて。言いたいことがある。
@set stageBattleSong = "upload"
@set stageBattleCharacter = "Hitori"
@set stageBattleOutfit = "Stage"
@StageBattle

# PostStageBattle
@scene street
@music hope
@call Open
@set viewpoint = 5
Verse: 100%. Sent. Oh no. Oh, good. Oh no.
| １００％。送信しました。どうしよう。よかった。どうしよう。
Hitori.neutral: ...Hello. I'm Hitori. You won't have heard of me. Nobody sang about me for the whole night.
| ……こんばんは。ヒトリです。知らないと思う。この夜のあいだ、誰にも歌われなかったから。
Hitori.neutral: I went very thin. But I didn't go. Somebody kept ordering me noodles.
| すごく薄くなった。でも、消えなかった。うどんを頼み続けてくれたやつがいたから。
Hitori.happy: So I don't think it's the singing. I think it's the keeping a place. You can do that with your mouth shut.
| だから、大事なのは歌じゃないと思う。席をとっておくこと。それなら、黙っててもできる。
Hitori.neutral: The last show is at midnight. Bring your song. We'll finish them together. That's all. Bye.
| 最終公演は真夜中。自分の歌を持ってきて。いっしょに終わらせよう。以上。じゃあ。
@stopMusic
> Down the street, the man who sings to the lamp post slowly stops. He lays a hand on it. It stays.
| 通りの先で、街灯に歌っていたおじさんが、ゆっくり口を閉じた。そっと手を当てる。街灯は、消えない。
@music hope
Zadadu.sad: That was so QUIET. That was the loudest thing I ever HEARD.
| すっげえ静かだった。あんなでけえ音、初めて聞いた。
Hitori.happy: Blow your nose. Not on the scarf. ...Too late.
| 鼻かみなよ。マフラーはだめ。……遅かった。

@if G_chapter_5 < 2
  @hide
  @sound reward
  > Clear bonus: Zadadu Gem x1.
  | クリアボーナス：ザダドゥのジェム ×1
  @set G_chapter_5 = 2
  @ClearBonus Name:ZadaduGem Amount:1
@end
@EndChapter

# Open
@set StoryUISetting = "Viewpoint"
@set chapter = "5-2"
@FinalizeInitialization
@return
