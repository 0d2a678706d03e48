@scene officelounge
@music comic
Grace.thinking: So which of you is older?
| で、どっちが上なの？
Zadadu.smug: Me! By one bar!
| オレ！　一小節ぶん！
Hitori.neutral: He's had more wear. I'm mint in box.
| あっちは使用感がある。ボクは未開封。
Hakuno.happy: Strictly, you're one work in two volumes.
| 厳密には、上下巻でひとつの作品ですね。
Hitori.smug: And everyone knows the plot's in volume two.
| 話が動くのは下巻からって決まってる。
@call Shared.BackToHub
@EndArea
