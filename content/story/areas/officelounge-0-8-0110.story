@scene officelounge
@music comic
Sera.neutral: This is a metronome. I'd like you to be friends.
| これはメトロノーム。仲よくしてほしい。
Zadadu.thinking: It's dragging.
| こいつ、もたってるぞ。
Sera.neutral: It is physically incapable of dragging.
| もたることは物理的に不可能。
Zadadu.happy: Give me a minute with it. Come on, little guy. Believe in yourself.
| ちょっと任せろ。ほら、ちびすけ。自分を信じろ。
Sera.surprised: ...It's speeding up. How are you doing that?
| ……速くなってる。どうやってるの？
@call Shared.BackToHub
@EndArea
