#pragma once

#include "platform/scene/object.h"

namespace vf {

// Movements that several of the stage's actors share.

/// 1 on each whole number of `phase`, springing back to 0 before the next.
float Bounce(float phase);

/// The jolt of something that has been hit.
void Flinch(Object& object);

/// Gives `object` the depth `base`, a little nearer the lower it stands.
void WorldPosZ(Object& object, float base);

/// A cat's gait: `picture` hops once and its parent is squashed `bouncesPerStep` times in each whole of `steps`.
void Trot(Object& picture, float steps, float bouncesPerStep = 1);

/// Pops up a sprite that says where something is about to enter, and fades it again.
void FlashWarning(Object& mark, Vec2 position);

}  // namespace vf
