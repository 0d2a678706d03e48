@scene officelocker
@music comic
Grace.surprised: Why does my locker say "Grace (2)"?
| なんであたしのロッカー、「グレイスその２」なの？
Sera.neutral: Grace (1) is full. I've had it sealed.
| その１は満杯。封鎖した。
Zadadu.worried: Something in there knocks back.
| ノックすると返事があるぞ。
Hakuno.happy: It's only a sandwich. She sang to it once, and now it's very real.
| ただのサンドイッチです。一度歌ってもらったので、とても本物になってしまって。
Grace.sad: I was going to finish him.
| いつか食べきるつもりだったの。
@call Shared.BackToHub
@EndArea
