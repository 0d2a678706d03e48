#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/ref.h"
#include "platform/tween/ease.h"

namespace vf {

/// A tween as it runs. `Tween` builds it.
struct Timeline {
    /// Up to four numbers on their way to `to`. A step without `get` starts from `from`.
    struct Step {
        Ref<Entity> target;
        std::function<Vec4()> get;
        std::function<void(Vec4)> set;
        Vec4 from{0}, to{0};
        float start = 0, length = 0;
        Ease ease = Ease::OutQuad;
        bool relative = false, begun = false, finished = false;
    };

    float Length() const;
    void Advance(float seconds);
    /// Jumps to the end, applying every step that is left.
    void Complete();

    Ref<Entity> owner;
    std::vector<Step> steps;
    std::function<void()> onComplete;
    float elapsed = 0;
    /// Passes left, counting this one; negative for ever.
    int passes = 1;
    bool unscaled = false, over = false;

private:
    void Apply(Step& step);
};

/// All running tweens.
class Tweens {
public:
    static void Add(std::shared_ptr<Timeline> timeline);
    /// Advances them in the order they were made.
    static void Step();

    /// Kills, where they stand, the tweens that were made on `target`.
    static void Kill(Ref<Entity> target);
    static void KillAll();

    /// Applies on top of `Time::scale`, to every tween that is not unscaled.
    static inline float timeScale = 1;
};

}  // namespace vf
