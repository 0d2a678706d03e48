/*
 * Hands the magician the song time it is given, with a fixed count of 9.
 */
#include "minigame/sections/remember_section.h"

#include "platform/scene/describe.h"

namespace vf {

void RememberSection::Describe(Schema<RememberSection>& s) { s.Field("tavrel", &RememberSection::tavrel); }

void RememberSection::TavrelRise(float firstSecond) { tavrel->Rise(firstSecond, 9); }

}  // namespace vf
