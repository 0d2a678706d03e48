#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace vf {

/// Fills the gap that a fast move leaves between two frames, so that the avatar cannot skip through bullets.
class TrailHitboxes final : public Component {
public:
    static void Describe(Schema<TrailHitboxes>& s);

    /// Spreads the hitboxes over this frame's move, or hides them if it needs none.
    void Cover(Vec2 from, Vec2 move);

private:
    void OnWake() override;

    Template trailHitboxPrefab;
    std::vector<Ref<Object>> hitboxes;
};

}  // namespace vf
