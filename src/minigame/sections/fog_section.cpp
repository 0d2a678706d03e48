/*
 * Draws a ring of puffs around the avatar whose spread, size and opacity all follow one number,
 * strength. FogOn and FogOn2 reset it and show the fog, FogBegin and FogBegin2 play a list of
 * swells on it, and FogUpdate places the puffs from its current value.
 */
#include "minigame/sections/fog_section.h"

#include <vector>

#include "minigame/stage/play_screen.h"
#include "minigame/stage/stage_clock.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

using Swells = std::vector<FogSection::Swell>;

constexpr float kOwnTempo = 200;
constexpr Ease kOut = Ease::OutCubic;

// A step that repeats the strength before it is a hold: 0.6 is reached in four beats and kept for
// four more.
const Swells kFirstRun{{0.6f, 4, kOut}, {0.6f, 4}, {1.1f, 5}, {1.15f, 3}, {1.2f, 3}, {1.25f, 8}};
const Swells kFirstRunOverload{{0.8f, 4, kOut}, {0.8f, 4}, {1.3f, 6}, {1.35f, 2}, {1.4f, 2}, {1.5f, 8}};
// The empty list for EASY leaves strength at 0, which keeps the puffs fully transparent.
const ByDifficulty<Swells> kSecondRun{{
    {},
    {{0.5f, 4, kOut}, {0.5f, 4}, {0.9f, 12}},
    {{0.5f, 4, kOut}, {0.5f, 4}, {1.1f, 8}},
    {{0.7f, 4, kOut}, {0.7f, 4}, {1.5f, 19, Ease::Linear}},
}};

}  // namespace

void FogSection::Describe(Schema<FogSection>& s) {
    s.Field("fogStuff", &FogSection::fogStuff);
    s.Field("background", &FogSection::background);
    s.Field("overlay", &FogSection::overlay);
    s.Field("fogp", &FogSection::fogp);
    s.Field("strength", &FogSection::strength);
    s.Operation("FogOn", &FogSection::FogOn);
    s.Operation("FogBegin", &FogSection::FogBegin);
    s.Operation("FogOff", &FogSection::FogOff);
    s.Operation("FogOn2", &FogSection::FogOn2);
    s.Operation("FogBegin2", &FogSection::FogBegin2);
    s.Operation("FogOff2", &FogSection::FogOff2);
}

void FogSection::FogOn() {
    FogOn2();
    background->FadeIn(Beats(8));
}

void FogSection::FogBegin() {
    Thicken(IsPlaying(Difficulty::OVERLOAD) ? kFirstRunOverload : kFirstRun);
    overlay->FadeIn(Beats(8, kOwnTempo), Beats(12, kOwnTempo));
}

void FogSection::FogOff(bool instant) {
    for (const auto& part : {fogStuff, background, overlay}) part->FadeOut(instant ? 0 : Beats(8, kOwnTempo));
}

void FogSection::FogOn2() {
    Thicken({});
    fogStuff->FadeIn(0);
}

void FogSection::FogBegin2() { Thicken(ForDifficulty(kSecondRun)); }

void FogSection::FogOff2(bool instant) { fogStuff->FadeOut(instant ? 0 : Beats(4)); }

void FogSection::FogUpdate() {
    turns += Time::Delta();
    const Vec2 avatar = PlayScreen::Avatar().LocalPosition();
    const float apart = 360 / static_cast<float>(fogp.end() - fogp.begin());
    float degrees = 90 - 360 * turns;
    for (const auto& puff : fogp) {
        puff->Owner().SetLocalPosition(avatar + Direction(degrees) * 0.1f * (1 + 0.3f * strength));
        puff->Owner().SetLocalScale(1 + 0.6f * strength);
        // Opacity is full from a strength of 1; beyond that, up to 1.5, only the spread and size
        // still grow.
        puff->SetAlpha(Clamp01(strength));
        degrees -= apart;
    }
}

/// Starts from clear air.
void FogSection::Thicken(std::span<const Swell> swells) {
    // The running tween must go first, or it would keep writing to strength after the reset. The
    // handle saved at the end makes that possible next time.
    thickening.Kill();
    strength = 0;
    Tween tween(this);
    for (const Swell& swell : swells)
        tween.Value(strength, swell.strength, Beats(swell.beats, kOwnTempo)).Ease(swell.ease);
    thickening = tween;
}

}  // namespace vf
