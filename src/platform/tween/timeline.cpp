/*
 * Runs the tweens in progress. Tweens::Step advances each timeline in the list by the frame's
 * time, and the timeline applies its due steps in order. Callbacks may end a timeline midway, so
 * `over` and the owner are checked again before each step; what has ended leaves the list after
 * the pass.
 */
#include "platform/tween/timeline.h"

#include "platform/scene/guard.h"
#include "platform/time/time.h"

namespace vf {
namespace {

std::vector<std::shared_ptr<Timeline>> running;

}  // namespace

float Timeline::Length() const {
    float length = 0;
    for (const Step& step : steps) length = std::max(length, step.start + step.length);
    return length;
}

void Timeline::Apply(Step& step) {
    if (!step.begun) {
        if (step.get) step.from = step.get();
        // Makes the goal absolute, once only, as `begun` stays set.
        if (step.relative) step.to += step.from;
        step.begun = true;
    }
    // A step of no length is always finished here, so the division by its length is never reached.
    step.finished = elapsed >= step.start + step.length;
    step.set(step.finished ? step.to
                           : Lerp(step.from, step.to, Evaluate(step.ease, (elapsed - step.start) / step.length)));
}

void Timeline::Advance(float seconds) {
    elapsed += seconds;
    for (Step& step : steps) {
        if (over || !owner) break;
        if (!step.finished && elapsed >= step.start && step.set && step.target)
            Guarded(step.target.Get(), [&] { Apply(step); });
    }
    over = over || !owner;
    const float length = Length();
    if (over || elapsed < length) return;

    // A timeline of no length ends whatever its passes, as it has nothing to repeat.
    if (passes == 1 || length == 0) {
        over = true;
        if (onComplete) Guarded(owner.Get(), onComplete);
        return;
    }
    if (passes > 0) --passes;
    elapsed = Repeat(elapsed, length);
    // `begun` is left alone, so the next pass reuses the first one's `from` and `to`.
    for (Step& step : steps) step.finished = false;
}

void Timeline::Complete() {
    // Makes this the last pass, so that even an endless loop ends in the Advance below.
    passes = 1;
    elapsed = Length();
    Advance(0);
}

void Tweens::Add(std::shared_ptr<Timeline> timeline) { running.push_back(std::move(timeline)); }

void Tweens::Step() {
    // By index, up to the count at the start: a tween that starts another one here adds to the list and may move it.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        // Refers to the timeline itself, which stays in place when the list's storage moves.
        Timeline& timeline = *running[i];
        const float seconds = timeline.unscaled ? Time::UnscaledDelta() : Time::Delta() * timeScale;
        if (seconds > 0) timeline.Advance(seconds);
    }
    std::erase_if(running, [](const auto& timeline) { return timeline->over || !timeline->owner; });
}

void Tweens::Kill(Ref<Entity> target) {
    for (const auto& timeline : running)
        if (timeline->owner == target) timeline->over = true;
}

void Tweens::KillAll() { running.clear(); }

}  // namespace vf
