/*
 * Tints a vertically scrolling picture grey over four beats and later fades it out over another
 * four.
 */
#include "minigame/sections/victory_section.h"

#include "minigame/stage/play_screen.h"
#include "minigame/stage/stage_clock.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

constexpr ByDifficulty<float> kBrightness{0.5f, 0.5f, 1, 1}, kScrollSpeed{-4, 4, 8, 12};

}  // namespace

void VictorySection::Describe(Schema<VictorySection>& s) {
    s.Field("victoryDistraction", &VictorySection::victoryDistraction);
}

void VictorySection::DistractionOn() {
    // One value fills red, green and blue: half grey on the two easier charts, white on the two
    // harder.
    const float grey = ForDifficulty(kBrightness);
    // A negative speed reverses the scroll on the easiest chart.
    victoryDistraction->material.Set("_ScrollSpeed", Vec2(0, ForDifficulty(kScrollSpeed)));
    Tween(victoryDistraction).Color({grey, grey, grey}, Beats(4)).Ease(Ease::Linear);
}

void VictorySection::DistractionOff() {
    PlayScreen::RestoreFadeSprite();
    Tween(victoryDistraction).Color(kWhite.WithAlpha(0), Beats(4));
}

}  // namespace vf
