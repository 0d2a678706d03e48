/*
 * Shows the latest value less the part of each recent change that is still to glide in.
 */
#include "core/hud/gliding_value.h"

#include <cstddef>

namespace vf {
namespace {

/// There is at most one for each frame of the glide.
constexpr std::size_t kUsualChanges = 64;

}  // namespace

GlidingValue::GlidingValue(float start, float glideSeconds) : target(start), glideSeconds(glideSeconds) {
    pending.reserve(kUsualChanges);
}

float GlidingValue::Follow(float value, float seconds) {
    // Ages the old changes before adding the new one, which therefore starts whole. With a 0.2 s
    // glide, a drop from 1 to 0.8 first shows 1, then 0.9 after 0.1 s.
    for (Change& change : pending) change.secondsLeft -= seconds;
    std::erase_if(pending, [](const Change& change) { return change.secondsLeft <= 0; });
    if (value != target) pending.push_back({value - target, glideSeconds});
    target = value;

    for (const Change& change : pending) value -= change.amount * change.secondsLeft / glideSeconds;
    return value;
}

void GlidingValue::JumpTo(float value) {
    target = value;
    pending.clear();
}

}  // namespace vf
