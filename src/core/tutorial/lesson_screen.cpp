/*
 * Shows one lesson at a time by switching on the picture, button, hint and demonstration that
 * belong to its number and switching off the others. Lesson 0 has its own button and prompts, and
 * the rest share a set. Show also restarts the timer that holds back dismissal, which OnUpdate
 * then advances.
 */
#include "core/tutorial/lesson_screen.h"

#include <string>
#include <string_view>

#include "core/tutorial/tutorial_anime.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"
#include "platform/ui/desk_wording.h"

namespace vf {
namespace {

/// What the prompt under a lesson says, by whether the lesson is shown again. At a desk it says so under the same key
/// with "_desk" after it.
struct Prompts {
    const char* first;
    const char* again;
};
constexpr std::string_view kDeskEnding = "_desk";
constexpr Prompts kNotePrompts{"tutorial.tap_note", "tutorial.tap_note_again"};
constexpr Prompts kTapPrompts{"tutorial.tap_anywhere", "tutorial.tap_again"};

}  // namespace

void LessonScreen::Describe(Schema<LessonScreen>& s) {
    s.Field("tutorialMessages", &LessonScreen::tutorialMessages);
    s.Field("tutorialLocalizeEvent", &LessonScreen::tutorialLocalizeEvent);
    s.Field("noteContinueButton", &LessonScreen::noteContinueButton);
    s.Field("continueButton", &LessonScreen::continueButton);
    s.Field("demonstrations", &LessonScreen::demonstrations);
    s.Field("deskHints", &LessonScreen::deskHints);
    s.Field("tutorialPopupTimer", &LessonScreen::tutorialPopupTimer);
}

void LessonScreen::Show(int lesson, bool again) {
    tutorialPopupTimer = 0;
    Owner().SetActive(true);
    // An out-of-range lesson throws here, before the buttons change.
    tutorialLocalizeEvent->Show(tutorialMessages.at(lesson));
    noteContinueButton->SetActive(lesson == 0);
    continueButton->SetActive(lesson != 0);
    const Prompts& prompts = lesson == 0 ? kNotePrompts : kTapPrompts;
    // A string, so that the ending can be joined on: "tutorial.tap_note" becomes
    // "tutorial.tap_note_desk".
    const std::string prompt = again ? prompts.again : prompts.first;
    (lesson == 0 ? noteContinueButton : continueButton)
        ->Get<DeskWording>("Prompt")
        ->Word({prompt}, {prompt + std::string(kDeskEnding)});
    // Goes by the list's own length, so lessons beyond its end simply have no hint.
    for (int i = 0; i < std::ssize(deskHints); ++i) deskHints[i]->SetActive(i == lesson);
    for (int i = 0; i < std::ssize(demonstrations); ++i) {
        if (!demonstrations[i]) continue;
        demonstrations[i]->Owner().SetActive(i == lesson);
        // Runs after the owner has been made active.
        if (i == lesson) demonstrations[i]->runAnimation();
    }
}

void LessonScreen::OnUpdate() {
    // Adds a fixed step because scaled time stands still while the game is paused. At a step of
    // 0.02 the wait would be about 50 frames.
    if (!CanBeDismissed()) tutorialPopupTimer += Time::kFixedStep;
}

}  // namespace vf
