/*
 * Keeps one deviation for each beat, that of the closest tap, and averages them without the
 * outliers.
 */
#include "menus/options/tap_log.h"

#include <cmath>

#include "platform/base/log.h"
#include "platform/base/numbers.h"

namespace vf {

bool TapLog::Add(float beat) {
    const int nearest = RoundToInt(beat);
    // A tap at 3.9 belongs to beat 4 with a deviation of -0.1.
    const float deviation = beat - static_cast<float>(nearest);
    // An existing entry is left as it is, so the next line can compare the old deviation with the
    // new one.
    const auto [entry, isNew] = deviations.try_emplace(nearest, deviation);
    if (!isNew && std::abs(entry->second) <= std::abs(deviation)) return false;
    entry->second = deviation;
    Log::Info("Beat {} tapped with {} offset.", nearest, ShortestText(deviation));
    // True for the first tap on a beat; a closer one later replaces it but returns false.
    return isNew;
}

float TapLog::CulledMean() const {
    const auto count = static_cast<float>(deviations.size());
    float sum = 0, squares = 0;
    for (const auto& [beat, deviation] : deviations) sum += deviation;
    const float mean = sum / count;
    for (const auto& [beat, deviation] : deviations) squares += (deviation - mean) * (deviation - mean);
    // A single deviation gives 0 / 0 here, which is NaN. The comparisons below are then false, and
    // it is kept.
    const float spread = std::sqrt(squares / (count - 1));

    float keptSum = 0, kept = 0;
    for (const auto& [beat, deviation] : deviations) {
        // Of 0, 0.01, 0.02 and 0.25 the mean is 0.07 and the spread about 0.12, so 0.25 is dropped
        // and the result is 0.01.
        if (deviation <= mean - spread || deviation >= mean + spread) continue;
        keptSum += deviation;
        ++kept;
    }
    // Equal deviations have no spread for any of them to lie within.
    const float culled = kept > 0 ? keptSum / kept : mean;
    Log::Info("Mean offset: {}. Standard deviation: {}. Culled mean offset: {}", ShortestText(mean),
              ShortestText(spread), ShortestText(culled));
    return culled;
}

}  // namespace vf
