#include "avatar/beams/beam_pool.h"

#include <algorithm>

#include "avatar/beams/curve_laser.h"
#include "avatar/beams/slash_laser.h"
#include "avatar/bursts/hakuno_burst.h"
#include "avatar/twin_targets.h"
#include "core/state/game_state.h"
#include "patterns/boss.h"
#include "platform/base/random.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

constexpr int kPoolSize = 20;
constexpr float kOpacity = 0.8f;

float OneBeat() { return 1 / GameState::CurrentBPS; }

template <class Beam>
Beam& IdleOr(Ref<Beam> fallback, const std::vector<Ref<Beam>>& pool) {
    const auto idle = std::ranges::find_if(pool, [](Ref<Beam> beam) { return !beam->IsAnimating(); });
    return idle != pool.end() ? **idle : fallback ? *fallback : *pool.front();
}

}  // namespace

void BeamPool::Describe(Schema<BeamPool>& s) {
    s.Field("curvyLaser", &BeamPool::curvyLaser);
    s.Field("slashLaser", &BeamPool::slashLaser);
    s.Field("avatar", &BeamPool::avatar);
    s.Field("leftFriend", &BeamPool::leftFriend);
    s.Field("rightFriend", &BeamPool::rightFriend);
    s.Field("curvyLaserList", &BeamPool::curvyLaserList);
    s.Field("slashLaserList", &BeamPool::slashLaserList);
}

void BeamPool::Fill() {
    for (int i = 0; i < kPoolSize && !GameState::GFXLite; ++i) {
        curvyLaserList.push_back(curvyLaser.Instantiate(Owner()).Get<CurveLaser>());
        slashLaserList.push_back(slashLaser.Instantiate(Owner()).Get<SlashLaser>());
    }
}

void BeamPool::Shoot(float laserOffset, float thiccness, bool preheat) {
    if (curvyLaserList.empty()) return;
    Ref<CurveLaser> beam = Aim(avatar);
    beam->endPosOverride = TwinTarget(laserOffset);
    beam->maxSize = thiccness / 2;
    beam->charged = thiccness > 1;
    beam->opacity = preheat ? 0 : kOpacity;
    beam->Fire(OneBeat(), laserOffset * Random::Float(0.9f, 1.1f), preheat);

    if (!HakunoBurst::AreFriendsFiring()) return;
    constexpr FriendBeam kLook{.opacity = 0.4f, .width = 0.4f};
    if (laserOffset >= 0) beam = FireFromFriend(rightFriend, kLook, laserOffset * Random::Float(0.8f, 1.2f), beam);
    if (laserOffset <= 0) FireFromFriend(leftFriend, kLook, laserOffset * Random::Float(0.8f, 1.2f), beam);
}

void BeamPool::Slash(float angle, float thiccness) {
    if (slashLaserList.empty()) return;
    SlashLaser& slash = IdleOr({}, slashLaserList);
    slash.targetTransform = GameState::Boss->Owner();
    slash.thiccness = thiccness / 2;
    slash.Slash(OneBeat() / 2, angle);

    if (!HakunoBurst::AreFriendsFiring()) return;
    constexpr FriendBeam kLook{.opacity = 0.3f, .width = 0.3f};
    CurveLaser& first = FireFromFriend(rightFriend, kLook, Random::Float(40, 60), {});
    FireFromFriend(leftFriend, kLook, Random::Float(-60, -40), first);
}

CurveLaser& BeamPool::Aim(Ref<Object> source, Ref<CurveLaser> previous) const {
    CurveLaser& beam = IdleOr(previous, curvyLaserList);
    beam.startTransform = source;
    beam.endTransform = GameState::Boss->Owner();
    return beam;
}

CurveLaser& BeamPool::FireFromFriend(Ref<Object> source, FriendBeam look, float laserOffset,
                                     Ref<CurveLaser> previous) const {
    CurveLaser& beam = Aim(source, previous);
    beam.opacity = look.opacity;
    beam.maxSize = look.width;
    beam.Fire(OneBeat(), laserOffset, false);
    return beam;
}

}  // namespace vf
