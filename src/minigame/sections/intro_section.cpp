/*
 * Plays the opening of the song, from beat -7 to beat 16. Schedule puts each step on the stage's
 * timeline, and the steps then act on the scene's objects directly or through tweens. No step
 * checks that the one before it has run, so their order rests on the beats given there.
 */
#include "minigame/sections/intro_section.h"

#include <fmt/core.h>

#include "minigame/stage/captions.h"
#include "minigame/stage/play_screen.h"
#include "minigame/stage/stage_clock.h"
#include "minigame/stage/vosk_nuke.h"
#include "platform/base/random.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

constexpr int kSubtitles = 3;
constexpr Vec3 kDockPosition{0, 3.18f, 4.5f};
constexpr float kSubtitleScale = 0.1f;

}  // namespace

void IntroSection::Describe(Schema<IntroSection>& s) {
    s.Field("introStuff", &IntroSection::introStuff);
    s.Field("introLights", &IntroSection::introLights);
    s.Field("logoStuff", &IntroSection::logoStuff);
    s.Field("introLogo", &IntroSection::introLogo);
    s.Field("introSubtitle", &IntroSection::introSubtitle);
    s.Field("introSubtitleBG", &IntroSection::introSubtitleBG);
    s.Operation("IntroBeep1", &IntroSection::IntroBeep1);
    s.Operation("IntroBeep2", &IntroSection::IntroBeep2);
    s.Operation("IntroBeep3", &IntroSection::IntroBeep3);
    s.Operation("IntroBeep4", &IntroSection::IntroBeep4);
    s.Operation("IntroOff", &IntroSection::IntroOff);
    s.Operation("LogoOn", &IntroSection::LogoOn);
    s.Operation("LogoOff", &IntroSection::LogoOff);
}

void IntroSection::Schedule(VoskNuke& stage) {
    stage.At(-7, [this] { IntroBeep1(); });
    stage.At(-5, [this] { IntroBeep2(); });
    stage.At(-3, [this] { IntroBeep3(); });
    stage.At(-1, [this] { IntroBeep4(); });
    stage.At(0, [this] { IntroOff(); });
    stage.At(1, [this] { LogoOn(); });
    stage.At(16, [this] { LogoOff(); });
}

void IntroSection::Beep(size_t light, bool lit) {
    // The list comes from the scene, and at() throws if it has fewer lights than the beeps expect.
    introLights.at(light)->SetState(lit);
    introLights.at(light)->Pulse(Beats(1));
}

void IntroSection::IntroBeep4() {
    for (size_t light = 0; light < introLights.size(); ++light) Beep(light, true);
}

void IntroSection::IntroOff() {
    // This comes before the early return, so the circle is docked even when the song is already
    // well under way.
    PlayScreen::DockCircle().SetLocalPosition(kDockPosition);
    const auto hide = [this] { introStuff->SetActive(false); };
    // Past beat 10 the slide would come too late, so the lanterns vanish at once. Otherwise they
    // are hidden 4 beats after the slide begins.
    if (SongBeat() > 10) return hide();
    Tween(introStuff).LocalMoveY(11, Beats(1)).Ease(Ease::InExpo).Wait(Beats(3)).OnComplete(hide);
}

void IntroSection::LogoOn() {
    introSubtitle->SetText(Localize(fmt::format("subtitle{}", Random::Int(1, kSubtitles + 1))));
    // The logo has two tweens at once. It pops to 0.45 and then grows slowly until 10.25 beats
    // have passed, while the second tween has faded it out by beat 10.
    Tween(introLogo).Scale(0.45f, Beats(0.25f)).Scale(0.55f, Beats(10)).Ease(Ease::Linear);
    Tween(introLogo).Wait(Beats(8)).Alpha(0, Beats(2)).Ease(Ease::Linear);
    // The steps add up to 3 + 1 + 7 + 1 = 12 beats. Started on beat 1, they end on beat 13, before
    // LogoOff hides everything on 16.
    Tween(introSubtitleBG)
        .Wait(Beats(3))
        .Alpha(0.5f, Beats(1))
        .Ease(Ease::Linear)
        .Wait(Beats(7))
        .Alpha(0, Beats(1))
        .Ease(Ease::Linear);
    // It keeps the same times as its background, but closes by losing its height instead of
    // fading.
    Tween(introSubtitle)
        .Wait(Beats(3))
        .Scale(kSubtitleScale, Beats(1))
        .Ease(Ease::OutBack)
        .Wait(Beats(7))
        .Scale({kSubtitleScale, 0}, Beats(1))
        .Ease(Ease::InBack);
}

}  // namespace vf
