@scene officelounge
@music daytime
Hakuno.happy: I've read your mixing desk's manual. I cried at Troubleshooting.
| ミキサーの説明書を読みました。「故障かな？」の章で泣きました。
Sera.surprised: "If there is still no sound, check that you are connected."
| 「それでも音が出ないときは、つながっているか確かめてください」。
Hakuno.sad: Yes. That line.
| はい。その一文です。
Sera.happy: No one else has ever got that far. There's a sequel, for the compressor.
| そこまで読んだ人は初めて。続編もある。コンプレッサーの。
@call Shared.BackToHub
@EndArea
