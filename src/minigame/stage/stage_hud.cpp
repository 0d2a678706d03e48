/*
 * Runs the stage's shared display. The timeline shows and hides the input marks, sets the bar's
 * beats and ends with IWon. Correct and Wrong differ in their sound and meet in ShowGrade, while
 * OnUpdate redraws the bar in every frame from the two stored beats. Durations are divided by the
 * music rate, so the animations keep pace with the song.
 */
#include "minigame/stage/stage_hud.h"

#include "minigame/stage/mawaru.h"
#include "minigame/stage/play_screen.h"
#include "minigame/stage/stage_clock.h"
#include "platform/base/log.h"
#include "platform/locale/locale.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

constexpr float kGradeHeight = 5;
constexpr float kBlinkSeconds = 0.08f;
constexpr float kTimerFadeSpeed = 3;

/// Every verse was played, and earned all the TP there was.
bool IsPurePerfect() {
    float earned = 0, most = 0;
    for (int verse = 0; verse < PlayScreen::VerseCount(); ++verse) {
        // A verse without TP rules the result out, even if it had none to give.
        if (GameState::VerseTP.at(verse) == 0) return false;
        earned += GameState::VerseTP.at(verse);
        most += GameState::MaxVerseTP.at(verse);
    }
    return earned == most;
}

}  // namespace

void StageHud::Describe(Schema<StageHud>& s) {
    s.Field("inputDisplays", &StageHud::inputDisplays);
    s.Field("timer", &StageHud::timer);
    s.Field("gamegrade", &StageHud::gamegrade);
    s.Field("congratText", &StageHud::congratText);
    s.Field("correctSFX", &StageHud::correctSFX);
    s.Field("wrongSFX", &StageHud::wrongSFX);
    s.Field("cheerSFX", &StageHud::cheerSFX);
    s.Field("applauseSFX", &StageHud::applauseSFX);
    s.Field("hasPurePerfect", &StageHud::hasPurePerfect);
    s.Field("timerStartBeat", &StageHud::timerStartBeat);
    s.Field("timerEndBeat", &StageHud::timerEndBeat);
    s.Property("timerPerc", &StageHud::TimerPerc);
    s.Property("timerAlpha", [](StageHud& self) { return self.timer->color.a; });
    s.Operation("ShowInputs", &StageHud::ShowInputs);
    s.Operation("HideInputs", &StageHud::HideInputs);
    s.Operation("SetMinigameTimer", &StageHud::SetMinigameTimer);
    s.Operation("Correct", &StageHud::Correct);
    s.Operation("Wrong", &StageHud::Wrong);
    s.Operation("IWon", &StageHud::IWon);
}

void StageHud::ScaleInputs(const std::vector<int>& inputs, bool show) {
    const auto scale = [&](int input) {
        Tween(inputDisplays.at(input)).Scale(show ? 1.f : 0.f, AtRate(0.5f)).Ease(Ease::InOutCubic);
    };
    const bool twoButtons = Owner().GetInParents<Mawaru>()->bothMiddleButtonsDoAction;
    for (const int input : inputs) {
        scale(input);
        // The action input has two displays: display 5 follows 4 only when both middle buttons do
        // the action.
        if (input != kAction || !twoButtons) continue;
        Log::Info("Both Action Buttons: True. {} button 5", show ? "showing" : "hiding");
        scale(kAction + 1);
    }
}

void StageHud::SetMinigameTimer(float startBeat, float endBeat) {
    timerStartBeat = startBeat;
    timerEndBeat = endBeat;
}

void StageHud::OnUpdate() {
    // The fade-in takes a third of a second of music time, but the bar vanishes at once on the end
    // beat. The initial end of -999 keeps it hidden until a timer is set.
    timer->SetAlpha(SongBeat() < timerEndBeat ? Clamp01(timer->color.a + TimeAdj() * kTimerFadeSpeed) : 0);
    timer->material.Set("_CropLeft", TimerPerc() / 2);
    timer->material.Set("_CropRight", TimerPerc() / 2);
}

float StageHud::TimerPerc() const {
    // For beats 72 to 87 this runs from -0.1 at 72 through 0 near 73.4 to 1 at 87. The two beats
    // must differ, as their distance is the divisor.
    return (SongBeat() - timerStartBeat) / (timerEndBeat - timerStartBeat) * 1.1f - 0.1f;
}

void StageHud::Correct(float yOffset) {
    PlayScreen::PlaySFX(correctSFX);
    Log::Info("CORRECT");
    ShowGrade(true, yOffset);
}

void StageHud::Wrong(float yOffset) {
    PlayScreen::PlaySFX(wrongSFX);
    Log::Info("WRONG");
    ShowGrade(false, yOffset);
}

void StageHud::ShowGrade(bool correct, float yOffset) {
    gamegrade->Owner().SetLocalPosition(Vec2(0, kGradeHeight + yOffset));
    gamegrade->SetState(correct);
    gamegrade->SetAlpha(1);
    // At normal rate the grade shows for 0.08 s, hides for 0.08 s and returns. A correct one then
    // holds for 0.4 s before its fade.
    const float blink = AtRate(kBlinkSeconds), stay = AtRate(correct ? 0.4f : 0);
    Tween(gamegrade)
        .Wait(blink)
        .Alpha(0, 0)
        .Wait(blink)
        .Alpha(1, 0)
        .Wait(stay)
        .Alpha(0, AtRate(0.75f))
        .Ease(Ease::InQuad);
}

void StageHud::IWon() {
    hasPurePerfect = IsPurePerfect();
    // States 0 and 1 are the plain and the perfect text, 2 and 3 the same in Japanese. The flag is
    // set first because text and sound both depend on it.
    congratText->SetState(2 * Locale::IsJapanese() + hasPurePerfect);
    PlayScreen::PlaySFX(hasPurePerfect ? cheerSFX : applauseSFX);
    congratText->Unhide();
    congratText->Pulse(Beats(1));
}

}  // namespace vf
