; Fault Log
@scene office
@music calm
>> From the engineer's fault log. The pages were found in the incinerator, and had been put there twice.
| 技師の不具合記録より。焼却炉で発見。二度、投げこまれた形跡がある。
>> Fault 1. Singer flat. Action: told her. Result: she said thank you and asked my name.
| 不具合１。歌手がフラット。処置、本人に通告。結果、礼を言われ、名前を聞かれた。
>> Fault 212. Juice in fader 3. Action: none. It slides better now.
| 不具合２１２。三番フェーダーにジュース。処置なし。前より滑りがいい。
>> Fault 980. Irregular thumping on all channels whenever singer looks at desk. Checked every cable.
| 不具合９８０。歌手が卓を見るたび、全チャンネルに不規則な低音。全ケーブルを点検。
>> Fault 981. Thumping persists with the desk switched off.
| 不具合９８１。卓の電源を切っても低音が続く。
>> Fault 982. Source located.
| 不具合９８２。発生源を特定。
>> Will not fix.
| 修理しない。
@call Shared.BackToHub
@EndLostData
