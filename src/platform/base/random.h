#pragma once

#include <cstdint>
#include <iterator>

namespace vf {

/// The game's one source of randomness. Not for secrets.
class Random {
public:
    static void Seed(uint64_t seed);

    /// From `min` up to but not including `max`; `min` when the range is empty.
    static int Int(int min, int max);
    /// From `min` to `max`, both included.
    static float Float(float min = 0, float max = 1);

    /// One element of a list that is not empty.
    static auto& Pick(auto& list) { return list[Int(0, static_cast<int>(std::size(list)))]; }
};

}  // namespace vf
