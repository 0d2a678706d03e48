/*
 * Starts two joined tweens that carry the pig to a fixed local position and turn it over the same
 * 32 beats, both at an even pace.
 */
#include "minigame/sections/drunk_section.h"

#include "minigame/stage/stage_clock.h"
#include "platform/scene/describe.h"
#include "platform/tween/tween.h"

namespace vf {

void DrunkSection::Describe(Schema<DrunkSection>& s) { s.Field("drunkPig", &DrunkSection::drunkPig); }

void DrunkSection::DrunkOn() {
    Tween(drunkPig)
        .LocalMove({3.9f, 4.97f}, Beats(32))
        .Ease(Ease::Linear)
        .With()
        .Rotate(180, Beats(32))
        .Ease(Ease::Linear);
}

}  // namespace vf
