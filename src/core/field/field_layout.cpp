#include "core/field/field_layout.h"

#include <algorithm>
#include <cmath>

#include "core/chart/chart.h"

namespace vf {
namespace {

constexpr float kDrunkSway = 0.6f;
constexpr float kBeatSway = 1.35f / 2;
/// The jolt starts this many beats early, peaks on the beat and is over `kJoltLength` after its start.
constexpr float kJoltLead = 0.3f, kJoltLength = 0.7f;
constexpr float kJoltWavelength = 0.3f;
/// The distance at which brake and xmode reach their nominal strength.
constexpr float kFieldDepth = 6;
constexpr float kMaxBrake = 3;
constexpr float kWaveHeight = 0.4f, kWavePhaseUnit = 100;

float Squared(float value) { return value * value; }

/// From -1 to 1: a jolt on each beat, to alternate sides.
float Jolt(float beat) {
    const float count = std::floor(beat + kJoltLead), phase = beat + kJoltLead - count;
    if (phase >= kJoltLength) return 0;
    const float strength =
        phase < kJoltLead ? Squared(phase / kJoltLead) : 1 - Squared((phase - kJoltLead) / (kJoltLength - kJoltLead));
    return std::fmod(count, 2.f) == 0 ? strength : -strength;
}

float Wave(const FieldMods& mods, float distance) {
    return std::sin(2 * (distance + kWavePhaseUnit * mods.modWaveOffset) / (mods.modWavePeriod + 1));
}

float UnscaledColumnX(int column) { return FieldLayout::colSpacing * (column - (kColumnCount - 1) / 2.f); }

}  // namespace

float FieldLayout::ColumnX(int column) { return UnscaledColumnX(column) * colScale; }

float FieldLayout::GetXPosition(float noteBeat, int column) const {
    const float distance = ScrollDistance(noteBeat);
    float x = UnscaledColumnX(column);
    if (mods.modDrunkVal != 0) x += mods.modDrunkVal * kDrunkSway * std::sin(distance);
    if (mods.modBeatVal != 0) x += mods.modBeatVal * Jolt(beat) * kBeatSway * std::cos(distance / kJoltWavelength);
    x += (column % 2 == 0 ? 1 : -1) * mods.modXModeVal * distance / kFieldDepth;
    return x * colScale;
}

float FieldLayout::GetYPosition(float noteBeat) const {
    const float distance = ScrollDistance(noteBeat);
    float offset = 0;
    if (distance > 0)
        offset = std::clamp(mods.modBrakeVal * (distance * (distance / kFieldDepth) - distance), -kMaxBrake, kMaxBrake);
    if (mods.modWaveVal != 0) offset += mods.modWaveVal * kWaveHeight * (Wave(mods, distance) - Wave(mods, 0));
    return (distance + offset) * colScale;
}

float FieldLayout::GetRotation(float noteBeat) const {
    return Repeat((noteBeat - beat) * mods.modDizzyVal, 360) + mods.modConfusionVal;
}

float FieldLayout::AlphaAt(float y) const {
    if (mods.modVanishVal <= 0) return mods.modAlphaVal;
    const float ramp = Clamp01((y - mods.modVanishStart) / mods.modVanishAreaSize);
    return mods.modAlphaVal * Lerp(1.f, ramp, mods.modVanishVal);
}

}  // namespace vf
