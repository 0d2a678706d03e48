/*
 * Sorts a beat by comparing its fraction with a table in order; the first entry within the
 * tolerance wins.
 */
#include "minigame/rules/quantisation.h"

#include <cmath>
#include <utility>

#include "platform/base/math.h"

namespace vf {
namespace {

using enum Quantisation;

constexpr float kTolerance = 0.05f;
// 1 stands beside 0 so that a beat just short of a whole one, such as 3.97, is Whole.
constexpr std::pair<float, Quantisation> kGrid[] = {{0.f, Whole},    {1.f, Whole},     {0.5f, Half},
                                                    {0.333f, Third}, {0.666f, Third},  {0.833f, Third},
                                                    {0.166f, Third}, {0.25f, Quarter}, {0.75f, Quarter}};

}  // namespace

Quantisation Quantise(float beat) {
    for (const auto& [fraction, grid] : kGrid)
        if (std::abs(Repeat(beat, 1) - fraction) < kTolerance) return grid;
    return Finer;
}

}  // namespace vf
