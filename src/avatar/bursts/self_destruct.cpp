/*
 * Burns a fuse as a coroutine, with eight ticks over 4/3 seconds, then a blast and a hit on the
 * player. Each tick also calls back to the caller.
 */
#include "avatar/bursts/self_destruct.h"

#include "avatar/animate.h"
#include "avatar/body/avatar_sounds.h"
#include "avatar/player.h"
#include "platform/base/numbers.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

constexpr float kFuseSeconds = 4.f / 3;
constexpr int kTicks = 8;
/// A tick's sparks, and with them its loudness, rise between these as the fuse burns.
constexpr float kFewestSparks = 4, kMostSparks = 30;
constexpr int kBlastSparks = 100;

}  // namespace

void SelfDestruct::Describe(Schema<SelfDestruct>& s) {
    s.Field("sparks", &SelfDestruct::sparks);
    s.Field("warnings", &SelfDestruct::warnings);
    s.Field("sounds", &SelfDestruct::sounds);
}

Routine SelfDestruct::BurnFuse(std::function<void()> onTick) {
    int lastTick = -1;
    co_await AnimateSeconds(kFuseSeconds, [&](float burnt) {
        // A burnt share of 0.3 is tick 2. Many frames share a tick, so only the first of them
        // passes, and the tick 8 of a fully burnt fuse is left to the blast.
        const int tick = FloorToInt(burnt * kTicks);
        if (tick == lastTick || tick == kTicks) return;
        lastTick = tick;
        const int count = RoundToInt(Lerp(kFewestSparks, kMostSparks, burnt));
        sparks->Emit(count);
        warnings->Emit(1);
        sounds->FuseTick(static_cast<float>(count) / kMostSparks);
        onTick();
    });
    sparks->Emit(kBlastSparks);
    sounds->Explosion();
    // Void has no row in the damage table, so the amount is at least a full life, though the hit
    // is dealt as a Mine.
    Player::Damaged(Player::getDamageValue(DamageType::Void), DamageType::Mine);
}

}  // namespace vf
