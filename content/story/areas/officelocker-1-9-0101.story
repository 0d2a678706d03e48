@scene officelocker
@music comic
Hakuno.worried: Sera, Gerald still has tooth marks. Can you do anything?
| セラさん、ジェラルドの歯形が消えないんです。何とかなりませんか。
Sera.neutral: Gaffer tape. Hold his wing. ...I've also added a small thruster.
| ガムテープね。羽を押さえて。……ついでに小型の推進器もつけた。
@sound paper
Paper: FWEEEEEEEE!
| ぱたああああああ！
Hakuno.surprised: He's gone through the wall.
| 壁を抜けていきました。
Sera.happy: No cat will ever catch him again.
| もう二度と猫には捕まらない。
@call Shared.BackToHub
@EndArea
