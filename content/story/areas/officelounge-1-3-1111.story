@scene officelounge
@music comic
Joker.neutral: We need merchandise.
| グッズを作りましょう。
Zadadu.laugh: Earplugs with my face on!
| オレの顔つき耳栓！
Grace.happy: A mug with no bottom, so you never finish your drink!
| 底なしマグカップ！　永遠に飲み終わらないの！
Hakuno.happy: Little bookmarks that follow you home.
| 家までついてくる、しおり。
Sera.neutral: I've run the numbers. The earplugs will pay for the lawsuits from the other two.
| 試算した。耳栓の利益で、残りふたつの訴訟費用が出る。
@call Shared.BackToHub
@EndArea
