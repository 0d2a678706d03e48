/*
 * Writes the current fruit text on the slate and slides it between x 0 and -3.4.
 */
#include "minigame/sections/math_section.h"

#include "minigame/stage/play_screen.h"
#include "minigame/stage/stage_clock.h"
#include "platform/scene/describe.h"

namespace vf {

void MathSection::Describe(Schema<MathSection>& s) { s.Field("mathText", &MathSection::mathText); }

void MathSection::MathTextOn() {
    mathText->SetText(PlayScreen::FruitText());
    SlideTo(0);
}

void MathSection::MathTextOff() { SlideTo(-3.4f); }

void MathSection::SlideTo(float x) {
    // Without this, a slide still running would compete for the same x.
    slide.Kill();
    slide = Tween(this).LocalMoveX(x, Beats(4)).Ease(Ease::InOutCubic);
}

}  // namespace vf
