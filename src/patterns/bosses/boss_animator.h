#pragma once

#include <string>

#include "platform/base/ordered_map.h"
#include "platform/scene/component.h"
#include "platform/tween/curve.h"

namespace vf {

/// Moves one look of a boss to the song's beat: an endless sway, and on top of it a move that a pattern triggers.
class BossAnimator final : public Component {
public:
    /// Curves over beats. Each adds to the pose at rest, and may be left out.
    struct Motion {
        static void Describe(Schema<Motion>& s);

        float Length() const;

        /// Units; degrees; a share of its size; a share of its height, taken from its width.
        Curve x, y, turn, grow, stretch;
    };

    static void Describe(Schema<BossAnimator>& s);

    void SetTrigger(const std::string& name);

private:
    void OnLateUpdate() override;

    Ref<Object> body;
    Motion idle;
    OrderedMap<std::string, Motion> moves;

    const Motion* move = nullptr;
    float moveStart = 0;
};

}  // namespace vf
