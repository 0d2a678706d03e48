#pragma once

#include "platform/base/color.h"
#include "platform/render/sprite.h"

namespace vf {

/// What all bullets of one sort share.
struct BulletType {
    static void Describe(Schema<BulletType>& s);

    /// What a bullet covers on screen, in world units.
    Vec2 Size() const;

    Sprite sprite;
    Color color;
    /// Of the part that touches, in world units before `scale`. A bullet of radius 0 touches nothing.
    float radius = 0;
    float scale = 1;
    /// The sprite, drawn pointing to the right, turns to the bullet's heading.
    bool rotates = false;
    /// A mark for the game's contact handlers.
    bool VoidBullet = false;
};

}  // namespace vf
