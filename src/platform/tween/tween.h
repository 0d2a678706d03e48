#pragma once

#include <functional>
#include <memory>

#include "platform/base/color.h"
#include "platform/scene/component.h"
#include "platform/tween/timeline.h"

namespace vf {

/// Refers to a tween. Dropping the handle leaves the tween running.
class TweenHandle {
public:
    bool IsRunning() const;
    /// Stops it where it stands, without its completion callback.
    void Kill() const;
    void Complete() const;

    auto operator co_await() const {
        return Until([handle = *this] { return !handle.IsRunning(); });
    }

protected:
    std::shared_ptr<Timeline> timeline;
};

/// Builds an animation as a chain of steps, one after another, and starts it. Times are in seconds, and each step
/// starts from the value that it finds when its turn comes. The tween ends when the target it was made on is destroyed.
///
///     Tween(star).Scale(1.2f, 0.1f).Ease(Ease::OutBack).Wait(0.5f).Scale(0, 0.2f).With().Alpha(0, 0.2f);
///
/// Build it in one expression; keep a `TweenHandle`, or `co_await` it. A tween of no length finishes with that
/// expression.
class Tween : public TweenHandle {
public:
    /// An object, or a component standing for its object.
    explicit Tween(Ref<Entity> target);
    Tween(const Tween&) = delete;
    ~Tween();

    // Moves in the plane leave z alone.
    Tween& Move(Vec2 to, float seconds);
    Tween& LocalMove(Vec2 to, float seconds);
    Tween& LocalMoveX(float to, float seconds);
    Tween& LocalMoveY(float to, float seconds);
    Tween& Scale(Vec2 to, float seconds);
    Tween& Scale(float to, float seconds) { return Scale(Vec2(to), seconds); }
    /// To a local angle, not taking the short way round.
    Tween& Rotate(float degrees, float seconds);
    /// Jolts the local position `jolts` times, ever more weakly, and leaves it where it was. Each jolt goes roughly
    /// against the last, give or take `randomness` degrees.
    Tween& Shake(float strength, float seconds, int jolts = 10, float randomness = 90);

    /// The target's renderer.
    Tween& Color(vf::Color to, float seconds);
    /// The target if it is a renderer, else its `Group`, else its renderer.
    Tween& Alpha(float to, float seconds);

    Tween& Value(float from, float to, float seconds, std::function<void(float)> set);
    /// `field` must last as long as the target.
    Tween& Value(float& field, float to, float seconds);

    Tween& Wait(float seconds);
    Tween& Call(std::function<void()> callback);

    /// The next step starts together with the last.
    Tween& With();
    /// The steps from here on animate another target.
    Tween& On(Ref<Entity> other);

    // These change the last step.
    Tween& Ease(vf::Ease ease);
    Tween& Delay(float seconds);
    /// Its goal is an offset from where it starts.
    Tween& Relative();

    // These concern the whole.
    Tween& Unscaled();
    /// Plays it this many times in all, or for ever, with the same values each time.
    Tween& Loop(int passes = -1);
    Tween& OnComplete(std::function<void()> callback);

    auto operator co_await() {
        FinishIfEmpty();
        return TweenHandle::operator co_await();
    }

private:
    Tween& Add(Vec4 to, float seconds, std::function<Vec4()> get, std::function<void(Vec4)> set);
    Object& TargetObject() const;
    void FinishIfEmpty();

    Ref<Entity> target;
    bool joinNext = false;
};

}  // namespace vf
