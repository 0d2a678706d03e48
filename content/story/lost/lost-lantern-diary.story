; Written on the Inside
@scene void
@music calm
>> Scratched in soot on the inside of a lantern, in very small letters.
| ランタンの内側の煤に、とても小さな字で刻まれている。
>> Rehearsal. He was early. Noodles. They smelled good.
| 練習。あいつは走った。うどん。いい匂いだった。
>> He read me the pirate comic again. He does the parrot wrong. I would be sad if he did it right.
| また海賊の漫画を読んでくれた。オウムの声が変。でも、直されたら悲しい。
>> The paper one looked straight at me and said "Bless you." I had not sneezed out loud.
| 紙の人がこっちを見て「お大事に」と言った。声に出してくしゃみしてないのに。
>> He thinks I don't know he is burning extra. I am making myself as small as I can so there is more for him.
| 余計に燃えてること、ばれてないと思ってる。あいつのぶんが増えるように、ボクはなるべく小さくなる。
>> Somebody fell through the roof. They asked if I was hungry. Nobody has ever asked.
| 誰かが屋根から落ちてきた。ボクがお腹をすかせてるか聞いた。初めて聞かれた。
>> Yes.
| すいてる。
@call Shared.BackToHub
@EndLostData
