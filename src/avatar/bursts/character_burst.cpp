/*
 * Registers the `look` that derived bursts inherit through their schema's base.
 */
#include "avatar/bursts/character_burst.h"

#include "platform/scene/describe.h"

namespace vf {

void CharacterBurst::Describe(Schema<CharacterBurst>& s) { s.Field("look", &CharacterBurst::look); }

}  // namespace vf
