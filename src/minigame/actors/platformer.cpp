/*
 * Shows a side-view character whose position, momentum, ground and hurt state live in a
 * PlatformerBody. Enter has to come before the first controls, because it collects the ledges that
 * both the body's step and the shadow use. Each frame then picks an animation, steps the body,
 * answers its events and copies the new position to the object.
 */
#include "minigame/actors/platformer.h"

#include "minigame/actors/markers.h"
#include "minigame/stage/play_screen.h"
#include "minigame/stage/stage_clock.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

constexpr Vec2 kStretched{0.6f, 1.4f}, kSquashed{1.3f, 0.7f};

}  // namespace

void Platformer::Describe(Schema<Platformer>& s) {
    s.Field("chara", &Platformer::chara);
    s.Field("shadow", &Platformer::shadow);
    s.Field("jumpSFX", &Platformer::jumpSFX);
    // Setting a position changes the body alone; the object follows at the next Place.
    s.Property(
        "platCharXPos", [](Platformer& self) { return self.body.position.x; },
        [](Platformer& self, float value) { self.body.position.x = value; });
    s.Property(
        "platCharYPos", [](Platformer& self) { return self.body.position.y; },
        [](Platformer& self, float value) { self.body.position.y = value; });
    s.Property("platXMomentum", [](Platformer& self) { return self.body.momentum.x; });
    s.Property("platYMomentum", [](Platformer& self) { return self.body.momentum.y; });
    s.Property("platHurtTimer", [](Platformer& self) { return self.body.hurtTimer; });
    s.Property("platOnGround", [](Platformer& self) { return self.body.ground.has_value(); });
    s.Operation("PlatformerJump", &Platformer::PlatformerJump);
    s.Operation("PlatformerKnockback", &Platformer::PlatformerKnockback);
}

void Platformer::Enter(const Object& level) {
    for (const auto& platform : level.AllInChildren<Mawaru_Platform>()) {
        const Object& wall = platform->Owner();
        walls.push_back({wall.LocalPosition().x, wall.LocalPosition().y, wall.LocalScale().x});
    }
    // A level without a marker leaves the character where its object already stands.
    body.position = Mawaru_Spawnpos::In(level, Owner().LocalPosition());
    Place();
}

void Platformer::PlatformerControls(const Lanes& lanes) {
    // This reads the state left by the previous step, so a landing is handled separately below.
    Animate(lanes);
    const PlatformerBody::Events events = body.Step(lanes, walls, TimeAdj());
    if (events.jumped) {
        Squash(kStretched, 0.6f);
        PlayScreen::PlaySFX(jumpSFX);
    }
    if (events.landed) {
        Squash(kSquashed, 0.4f);
        // Replaces the jump picture in the frame of the landing instead of one frame later.
        chara->SetAnim(Chara::kRun);
    }
    Place();
}

void Platformer::PlatformerJump(float speed) {
    body.Jump(speed);
    Squash(kStretched, 0.6f);
}

void Platformer::Animate(const Lanes& lanes) {
    // In the air the character keeps the way it faced when it left the ground.
    if (body.ground) chara->Face(lanes.Horizontal());
    // The order is the priority: hurt outranks airborne, and airborne outranks the lanes.
    if (body.hurtTimer > 0) return chara->SetAnim(Chara::kDed);
    if (!body.ground) return chara->SetAnim(Chara::kJump);
    if (lanes.Horizontal() == 0) return chara->SetAnim(Chara::kIdle);
    chara->SetAnim(Chara::kRun, 1);
}

void Platformer::Place() {
    Owner().SetLocalPosition(body.position);
    const std::optional<float> floor = body.FloorBelow(walls);
    // Over a gap there is no floor to cast on, so the shadow is hidden.
    shadow->SetActive(floor.has_value());
    if (floor) shadow->SetLocalPosition(Vec2(body.position.x, *floor));
}

void Platformer::Squash(Vec2 scale, float seconds) {
    // A jump soon after a landing would otherwise have two tweens pulling on one scale.
    squash.Kill();
    Owner().SetLocalScale(scale);
    squash = Tween(this).Scale(1, AtRate(seconds)).Ease(Ease::OutBack);
}

}  // namespace vf
