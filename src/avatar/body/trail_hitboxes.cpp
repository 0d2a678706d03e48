/*
 * Lays a row of extra hitboxes along a move that is about as fast as steering allows. They are
 * created once on waking, then placed and switched on or off by `Cover`.
 */
#include "avatar/body/trail_hitboxes.h"

#include "avatar/body/steering.h"
#include "avatar/player_motion.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

constexpr int kHitboxCount = 8;
/// A move at the steering's top speed counts as fast, whatever the rounding.
constexpr float kFastShare = 0.99f;

}  // namespace

void TrailHitboxes::Describe(Schema<TrailHitboxes>& s) {
    s.Field("trailHitboxPrefab", &TrailHitboxes::trailHitboxPrefab);
}

void TrailHitboxes::OnWake() {
    for (int i = 0; i < kHitboxCount; ++i) hitboxes.emplace_back(trailHitboxPrefab.Instantiate(Owner()));
}

void TrailHitboxes::Cover(Vec2 from, Vec2 move) {
    const bool needed =
        !PlayerMotion::docked && !PlayerMotion::IsGliding() && glm::length(move) >= kFastShare * Steering::MaxStep();
    for (int i = 0; i < kHitboxCount; ++i) {
        // Splits the move into ninths and leaves out both ends: a move of 0.9 puts boxes at 0.1 to
        // 0.8. Placing comes before activation, so that no box appears at its old spot.
        if (needed) hitboxes[i]->SetPosition(from + move * (static_cast<float>(i + 1) / (kHitboxCount + 1)));
        hitboxes[i]->SetActive(needed);
    }
}

}  // namespace vf
