#include "platform/base/random.h"

#include <random>

namespace vf {
namespace {

// The standard fixes this engine's output but not that of its distributions, so the ranges are mapped by hand.
std::mt19937_64 engine{std::random_device()()};

}  // namespace

void Random::Seed(uint64_t seed) { engine.seed(seed); }

int Random::Int(int min, int max) {
    if (max <= min) return min;
    return static_cast<int>(min + static_cast<int64_t>(engine() % static_cast<uint64_t>(int64_t{max} - min)));
}

float Random::Float(float min, float max) {
    constexpr uint64_t kSteps = (1 << 24) - 1;
    return min + (max - min) * (static_cast<float>(engine() & kSteps) / kSteps);
}

}  // namespace vf
