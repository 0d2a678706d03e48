; A Box of Last Lines
@scene officelocker
@music calm
> At the back of the locker marked Grace (1), behind the sandwich, there is a shoebox full of paper strips.
| 「グレイスその１」のロッカーの奥、サンドイッチの裏に、紙切れの詰まった靴箱がある。
Grace.worried: Oh. You found those. I snip them off the bottom of the lyrics.
| あ。見つけちゃったか。歌詞のいちばん下を、切り取ってるの。
> "And so we all went home." "But that was long ago." "I'm glad that it was you."
| 「そしてみんな家に帰った」「それも今では昔の話」「あなたでよかった」。
Joker.neutral: You didn't throw them away.
| 捨てなかったんですね。
Grace.sad: They're the best bits. That's the problem. It's where the song finally says what it meant.
| いちばんいいところだもん。だから困るの。歌がやっと本音を言う場所だから。
Grace.happy: I practise them, you know. With no sound. Just the shapes.
| 練習はしてるんだよ。声は出さずに、口の形だけ。
> She picks out the third one, looks at you, and makes the shapes.
| 彼女は三枚目をつまみ上げ、あなたを見て、口の形だけで言った。
@call Shared.BackToHub
@EndLostData
