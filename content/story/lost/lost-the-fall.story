; The Fall
@scene flies
@music sad
> High above the moon, a voice is arguing with itself. It has had a long time to learn both parts.
| 月のはるか上で、ひとつの声が自分と言い争っている。両方の役を覚える時間は十分にあった。
Stranger: They are happy. Look, they are having noodles again.
| あの子たちは幸せだ。ごらん、またうどんを食べている。
Joker.neutral: They have had that conversation six thousand times. I should like to hear the next one.
| あの会話は六千回目です。私は、その次のが聞きたい。
Stranger: The next one might be goodbye.
| 次は「さよなら」かもしれない。
Joker.thinking: It might. What do you suppose the little one in the lantern sounds like?
| かもしれません。ランタンの中のあの子は、どんな声だと思います？
Stranger: Do not lean out. You will forget everything. You will forget why we did it.
| 身を乗り出すな。全部忘れてしまうぞ。なぜこうしたのかも。
Joker.happy: Then I shall get to meet them again.
| なら、もう一度あの子たちに出会えますね。
@sound crash
@hide
> There is a small crack, as of porcelain. Then, some way below, "Pardon me."
| 磁器の割れるような小さな音。そしてだいぶ下のほうで、「失礼」。
@call Shared.BackToHub
@EndLostData
