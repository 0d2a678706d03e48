/*
 * Keeps one size multiplier and derives from it both the collider's radius and the heart's scale.
 * `Reset` picks the resting size, `Step` updates the size in play, and `SetSwell` adds a burst's
 * reach. All three end in `Apply`, which writes the results out.
 */
#include "avatar/body/hit_circle.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "avatar/player_motion.h"
#include "core/state/game_state.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"

namespace vf {
namespace {

constexpr float kBaseRadius = 0.1f;
constexpr float kHeartScale = 0.32f, kHeartThrob = 0.3f;
/// A heart this large would hide the avatar.
constexpr float kHiddenMult = 5;
constexpr std::pair<std::string_view, float> kChallengeMults[] = {
    {"Grow", 1.75f}, {"HiGrow", 2.5f}, {"SittingDuck", kHiddenMult}};
constexpr float kVolatileGrowthPerSecond = 0.375f, kVolatileLimit = 4;

/// Flashes on the beat, dies away, and swells towards the next.
float BeatPulse(float beat) {
    // The pieces meet without a jump: 1 at the beat, 0.2 at phase 0.2, 0 at phase 0.8, and back up
    // to 1.
    const float phase = Repeat(beat, 1);
    if (phase < 0.2f) return 1 - 4 * phase;
    if (phase < 0.8f) return 0.2f - (phase - 0.2f) / 3;
    return 5 * (phase - 0.8f);
}

}  // namespace

void HitCircle::Describe(Schema<HitCircle>& s) {
    s.Field("collider", &HitCircle::collider);
    s.Field("heart", &HitCircle::heart);
}

void HitCircle::Reset() {
    for (const auto& [challenge, mult] : kChallengeMults)
        if (GameState::IsChallenge(challenge)) hitboxMult = restingMult = mult;
    Apply();
}

void HitCircle::Step() {
    if (PlayerMotion::docked)
        hitboxMult = restingMult;
    else if (GameState::IsChallenge("Volatility"))
        hitboxMult = std::min(hitboxMult + kVolatileGrowthPerSecond * Time::Delta(), kVolatileLimit);
    Apply();
}

void HitCircle::SetSwell(float extraRadius) {
    swell = extraRadius;
    Apply();
}

void HitCircle::Apply() {
    collider->radius = Radius() + swell;
    const std::optional<float> pulse = Pulse();
    // At multiplier 1 the scale goes from 0.32 up to 0.416 on the beat. A hidden heart gets scale
    // 0.
    heart->SetLocalScale(pulse ? (1 + kHeartThrob * *pulse) * hitboxMult * kHeartScale : 0);
}

// Leaves the swell out, so a caller that wants the full reach has to add it.
float HitCircle::Radius() const { return kBaseRadius * hitboxMult; }
float HitCircle::RestingRadius() const { return kBaseRadius * restingMult; }

std::optional<float> HitCircle::Pulse() const {
    // Exact comparison works because the multiplier is copied from this same constant.
    if (hitboxMult == kHiddenMult) return std::nullopt;
    return BeatPulse(GameState::CurrentBeat);
}

}  // namespace vf
