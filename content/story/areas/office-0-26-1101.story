@scene office
@music daytime
Grace.happy: We got fan mail! Read it, read it!
| ファンレターが来た！　読んで読んで！
Hakuno.neutral: "Dear occupant. Your account is seriously in arrears."
| 「ご契約者さま。お支払いが大幅に遅れております」。
Grace.laugh: They called us dear!
| 「さま」だって！
Sera.neutral: It's the electricity bill. It's due tomorrow.
| 電気代の請求書。期限は明日。
Joker.happy: Then we have nothing to worry about.
| では、何の心配もありませんね。
@call Shared.BackToHub
@EndArea
