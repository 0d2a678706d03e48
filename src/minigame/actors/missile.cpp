/*
 * Flies objects in a straight line until they pass their bound, and decides whether a point is
 * near enough to touch them. The object's active state is the only record of being alive: Launch
 * sets it, Park clears it, and flight and contact both depend on it. The derived types run the
 * base flight first, then pose their pictures and set the depth.
 */
#include "minigame/actors/missile.h"

#include <algorithm>
#include <cmath>

#include "minigame/actors/mawaru_sprite.h"
#include "minigame/actors/motions.h"
#include "minigame/actors/walker.h"
#include "minigame/stage/stage_clock.h"
#include "platform/base/random.h"
#include "platform/scene/describe.h"

namespace vf {
void Missile::Describe(Schema<Missile>& s) { s.Field("bound", &Missile::bound); }

void Missile::Launch(Vec2 from, Vec2 velocity) {
    spd = velocity;
    Owner().SetLocalPosition(from);
    Owner().SetActive(true);
}

void Missile::Fly() {
    if (!IsAlive()) return;
    const Vec2 at = Vec2(Owner().LocalPosition()) + spd * TimeAdj();
    Owner().SetLocalPosition(at);
    // With a bound of 9, a missile at 9 flies on and one at 9.1 is parked.
    if (std::abs(at.x) > bound || std::abs(at.y) > bound) Park();
}

bool Missile::Touches(Vec2 point, float reach) const {
    return IsAlive() && glm::distance(point, Vec2(Owner().LocalPosition())) < reach;
}

void Mawaru_Planet::Describe(Schema<Mawaru_Planet>& s) {
    s.Base<Missile>();
    s.Field("radius", &Mawaru_Planet::radius);
    s.Field("turn", &Mawaru_Planet::turn);
}

void Mawaru_Planet::ShowEmoji(bool show) {
    for (const auto& emoji : Owner().AllInChildren<Mawaru_Sprite>()) {
        emoji->SetEnabled(show);
        if (show) emoji->SetState(Random::Int(0, static_cast<int>(emoji->frames.size())));
    }
}

void Mawaru_Planet::Fly() {
    Missile::Fly();
    // With a turn of 1 the pair makes half a circle per beat, and the second child starts half a
    // circle from the first.
    float angle = turn * SongBeat() * kStagePi;
    for (Object* planet : Owner().Children()) {
        planet->SetLocalPosition(radius * Vec2(std::cos(angle), std::sin(angle)));
        angle += kStagePi;
    }
    WorldPosZ(Owner(), Walker::kWorldZ);
}

bool Mawaru_Planet::Touches(Vec2 point, float reach) const {
    return std::ranges::any_of(Owner().Children(), [&](const Object* planet) {
        // Taking the planet's offset from the point lets the base test, with its alive check,
        // serve for each planet.
        return Missile::Touches(point - Vec2(planet->LocalPosition()), reach);
    });
}

void Mawaru_Cat::Describe(Schema<Mawaru_Cat>& s) {
    s.Base<Missile>();
    s.Field("cat", &Mawaru_Cat::cat);
}

void Mawaru_Cat::Fly() {
    Missile::Fly();
    Trot(cat->Owner(), SongBeat(), 2);
    WorldPosZ(Owner(), Walker::kWorldZ);
}

}  // namespace vf
