@scene officelocker
@music calm
Hakuno.worried: Zadadu, could you stand a little further off? I'm going brown at the edges.
| ザダドゥさん、もう少し離れてもらえますか。端がきつね色になってきました。
Zadadu.sad: Sorry. I run hot. It's kind of hard to be friends, huh.
| わりい。体温高くてさ。オレたち、友だちやるの難しいな。
Hakuno.neutral: Come back a step. There. That's just the distance for drying after rain.
| 一歩だけ戻って。そこです。雨のあと乾かすのに、ちょうどいい距離。
> She chalks a small cross on the floor. He has stood on it ever since.
| 彼女は床にチョークで小さな印をつけた。以来、彼はいつもそこに立つ。
@call Shared.BackToHub
@EndArea
