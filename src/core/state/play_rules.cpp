/*
 * Works out count-in cues and glitch strength from the arguments alone, so the caller keeps the
 * beats and the life.
 */
#include "core/state/play_rules.h"

#include <cmath>

namespace vf {
namespace {

constexpr float kCountInBeats = 4;

constexpr float kNoteGlitch = 0.45f;
constexpr float kBulletGlitch = 0.6f;
constexpr float kVoidGlitch = 0.7f;
constexpr float kLastHitWarning = 0.1f;
constexpr float kFatalGlitch = 1;

bool PassesCountedBeat(float lastBeat, float beat, float target) {
    // With a target of 8, a frame from beat 3.9 to 4.1 counts, as the ceilings are 4 and 5; its
    // digit is -ceil(4.1 - 8) = 3.
    return lastBeat > target - (kCountInBeats + 1) && lastBeat < target - 1 && std::ceil(lastBeat) != std::ceil(beat);
}

}  // namespace

CountInCue CountInCueBetween(float lastBeat, float beat, float target, float offsetBeats) {
    CountInCue cue{.tick = PassesCountedBeat(lastBeat - offsetBeats, beat - offsetBeats, target)};
    if (PassesCountedBeat(lastBeat, beat, target)) cue.digit = static_cast<int>(-std::ceil(beat - target));
    return cue;
}

float GlitchPeak(DamageType type, int life, int bulletDamage, bool lightGraphics) {
    if (life < 1) return kFatalGlitch;
    // Light graphics drop the glitch for missed notes only, and a fatal hit has already returned
    // above.
    if (type < DamageType::Mine && lightGraphics) return 0;
    const float peak = type == DamageType::Void                                 ? kVoidGlitch
                       : type == DamageType::Mine || type == DamageType::Bullet ? kBulletGlitch
                                                                                : kNoteGlitch;
    return bulletDamage >= life ? peak + kLastHitWarning : peak;
}

}  // namespace vf
