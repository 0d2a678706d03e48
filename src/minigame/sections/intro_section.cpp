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
}

void IntroSection::Schedule(VoskNuke& stage) {
    float beat = -7;
    for (size_t light = 0; light < introLights.size(); ++light, beat += 2)
        stage.mb(beat, [this, light] { IntroBeep(light); });
    stage.mb(0, [this] { IntroOff(); });
    stage.mb(1, [this] { LogoOn(); });
    stage.mb(16, [this] { logoStuff->SetActive(false); });
}

/// The lanterns appear one by one, and the last lights them all.
void IntroSection::IntroBeep(size_t light) {
    if (light + 1 < introLights.size()) return introLights[light]->Pulse(Beats(1));
    for (const auto& each : introLights) {
        each->SetState(1);
        each->Pulse(Beats(1));
    }
}

void IntroSection::IntroOff() {
    PlayScreen::DockCircle().SetLocalPosition(kDockPosition);
    const auto hide = [this] { introStuff->SetActive(false); };
    if (SongBeat() > 10) return hide();
    Tween(introStuff).LocalMoveY(11, Beats(1)).Ease(Ease::InExpo).Wait(Beats(3)).OnComplete(hide);
}

void IntroSection::LogoOn() {
    introSubtitle->SetText(Localize(fmt::format("subtitle{}", Random::Int(1, kSubtitles + 1))));
    Tween(introLogo).Scale(0.45f, Beats(0.25f)).Scale(0.55f, Beats(10)).Ease(Ease::Linear);
    Tween(introLogo).Wait(Beats(8)).Alpha(0, Beats(2)).Ease(Ease::Linear);
    Tween(introSubtitleBG)
        .Wait(Beats(3))
        .Alpha(0.5f, Beats(1))
        .Ease(Ease::Linear)
        .Wait(Beats(7))
        .Alpha(0, Beats(1))
        .Ease(Ease::Linear);
    Tween(introSubtitle)
        .Wait(Beats(3))
        .Scale(kSubtitleScale, Beats(1))
        .Ease(Ease::OutBack)
        .Wait(Beats(7))
        .Scale({kSubtitleScale, 0}, Beats(1))
        .Ease(Ease::InBack);
}

}  // namespace vf
