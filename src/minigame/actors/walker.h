#pragma once

#include "minigame/actors/chara.h"
#include "minigame/rules/lanes.h"

namespace vf {

/// The character seen from above, who walks about a rectangle without momentum.
class Walker final : public Component {
public:
    /// The depth of the walker and of whatever shares its floor.
    static constexpr float kWorldZ = -1;

    static void Describe(Schema<Walker>& s);

    /// One frame's step.
    void WalkControls(const Lanes& lanes);
    void PlaceAt(Vec2 position);

    Vec2 Position() const { return Owner().LocalPosition(); }
    /// Where it touches things.
    Vec2 Feet() const { return Position() - Vec2(0, 0.25f); }

    Ref<Chara> chara;

private:
    Ref<Object> shadow;
    float walkSpeed = 2.2f;
    bool walkLockXAxis = false;
    Rect area;
};

}  // namespace vf
