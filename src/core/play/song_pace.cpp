/*
 * Works out the music rate and the note scroll speed from the player's choices, the challenge and
 * the pattern script, as pure functions without shared state.
 */
#include "core/play/song_pace.h"

#include <algorithm>
#include <utility>

namespace vf {
namespace {

constexpr std::pair<std::string_view, float> kMusicRates[] = {
    {"Acceleration", 1.1f}, {"DoubleAccel", 1.2f}, {"TripleAccel", 1.3f}, {"PentaAccel", 1.5f}};

constexpr float kUnitsPerBeat = 2;
// Field units a minute.
constexpr float kTortoiseFloor = 60, kSlothCeiling = 100, kCheetahPace = 2000;

// Units a minute divided by beats a minute give units a beat: at tempo 200, Cheetah scrolls at
// 2000 / 200 = 10, whatever speed was chosen.
float UnderChallenge(float speed, std::string_view challenge, float tempo) {
    if (challenge == "Rabbit") return speed * 2;
    if (challenge == "Tortoise") return std::max(speed / 2, kTortoiseFloor / tempo);
    if (challenge == "Sloth") return std::min(speed, kSlothCeiling / tempo);
    if (challenge == "Cheetah") return kCheetahPace / tempo;
    return speed;
}

}  // namespace

float MusicRateUnder(std::string_view challenge) {
    for (const auto& [id, rate] : kMusicRates)
        if (id == challenge) return rate;
    return 1;
}

float ScrollSpeedFor(const ScrollWishes& wishes) {
    if (wishes.scriptIsAbsolute) return kUnitsPerBeat * wishes.script;
    const float chosen = kUnitsPerBeat * (wishes.followsTempo ? wishes.targetTempo / wishes.tempo : wishes.multiplier);
    // The script multiplies last, so it can carry the speed past a challenge's floor or ceiling.
    return UnderChallenge(chosen, wishes.challenge, wishes.tempo) * wishes.script;
}

}  // namespace vf
