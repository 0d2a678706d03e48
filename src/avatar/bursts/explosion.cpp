/*
 * Runs the blast as a routine one beat long: it shows the blast, grows it, strikes once past the
 * middle and hides it again. The damage gathered in `PlayerBursts` sets the spark rate at the
 * start and is cleared after the strike.
 */
#include "avatar/bursts/explosion.h"

#include "avatar/animate.h"
#include "avatar/body/avatar_sounds.h"
#include "avatar/player_bursts.h"
#include "core/state/game_state.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

// At scale 1.
constexpr float kRadius = 9, kSparkSize = 0.72f;
constexpr float kLeastSparkRate = 200, kSparkRatePerDamage = 0.6f;

}  // namespace

void Explosion::Describe(Schema<Explosion>& s) {
    s.Field("blast", &Explosion::blast);
    s.Field("sparks", &Explosion::sparks);
    s.Field("sounds", &Explosion::sounds);
    s.Field("startScale", &Explosion::startScale);
    s.Field("endScale", &Explosion::endScale);
}

// `strike` is taken by value, so it lives in the routine across the wait.
Routine Explosion::Spread(std::function<void()> strike) {
    sounds->Explosion();
    blast->Owner().SetActive(true);
    // Read now, because the strike clears it: 1000 damage gives a rate of 800.
    sparks->rate = kLeastSparkRate + kSparkRatePerDamage * PlayerBursts::accumulatedDamage;
    sparks->Play();

    bool struck = false;
    co_await AnimateSeconds(1 / GameState::CurrentBPS, [&](float progress) {
        Draw(progress);
        // `struck` flips at the first call past halfway, so later calls stop here.
        if (progress <= 0.5f || std::exchange(struck, true)) return;
        strike();
        PlayerBursts::accumulatedDamage = 0;
    });
    blast->Owner().SetActive(false);
    sparks->Stop();
}

void Explosion::Draw(float progress) {
    const float scale = Lerp(startScale, endScale, progress);
    blast->Owner().SetLocalScale(scale);
    // The cube keeps the blast visible for long: it is still at 0.875 halfway.
    blast->SetAlpha(1 - progress * progress * progress);
    sparks->radius = kRadius * scale;
    sparks->size = Vec2(kSparkSize * scale);
}

}  // namespace vf
