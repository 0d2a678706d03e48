#include "core/tutorial/lesson_screen.h"

#include "core/tutorial/tutorial_anime.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"

namespace vf {

void LessonScreen::Describe(Schema<LessonScreen>& s) {
    s.Field("tutorialMessages", &LessonScreen::tutorialMessages);
    s.Field("tutorialLocalizeEvent", &LessonScreen::tutorialLocalizeEvent);
    s.Field("noteContinueButton", &LessonScreen::noteContinueButton);
    s.Field("continueButton", &LessonScreen::continueButton);
    s.Field("demonstrations", &LessonScreen::demonstrations);
    s.Field("tutorialPopupTimer", &LessonScreen::tutorialPopupTimer);
}

void LessonScreen::Show(int lesson) {
    tutorialPopupTimer = 0;
    Owner().SetActive(true);
    tutorialLocalizeEvent->Show(tutorialMessages.at(lesson));
    noteContinueButton->SetActive(lesson == 0);
    continueButton->SetActive(lesson != 0);
    for (int i = 0; i < std::ssize(demonstrations); ++i) {
        if (!demonstrations[i]) continue;
        demonstrations[i]->Owner().SetActive(i == lesson);
        if (i == lesson) demonstrations[i]->runAnimation();
    }
}

void LessonScreen::OnUpdate() {
    if (!CanBeDismissed()) tutorialPopupTimer += Time::kFixedStep;
}

}  // namespace vf
