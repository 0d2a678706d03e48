/*
 * Walks a character about a rectangle, with PlaceAt moving the object and its shadow together. The
 * position properties also go through PlaceAt but are not clamped; the next WalkControls brings
 * such a position back into the area.
 */
#include "minigame/actors/walker.h"

#include "minigame/stage/stage_clock.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

constexpr float kVerticalShare = 0.9f;
constexpr Vec2 kShadowOffset{0, -0.7f};

}  // namespace

void Walker::Describe(Schema<Walker>& s) {
    s.Field("chara", &Walker::chara);
    s.Field("shadow", &Walker::shadow);
    s.Field("walkSpeed", &Walker::walkSpeed);
    s.Field("walkLockXAxis", &Walker::walkLockXAxis);
    s.Field("area", &Walker::area);
    s.Property(
        "walkXPos", [](Walker& self) { return self.Position().x; },
        [](Walker& self, float x) {
            self.PlaceAt({x, self.Position().y});
        });
    s.Property(
        "walkYPos", [](Walker& self) { return self.Position().y; },
        [](Walker& self, float y) {
            self.PlaceAt({self.Position().x, y});
        });
}

void Walker::WalkControls(const Lanes& lanes) {
    const int across = walkLockXAxis ? 0 : lanes.Horizontal();
    // Diagonals are not normalised: at a speed of 2.2 both lanes together give 2.2 across and 1.98
    // up.
    const Vec2 heading(across, kVerticalShare * static_cast<float>(lanes.Vertical()));
    PlaceAt(glm::clamp(Position() + heading * walkSpeed * TimeAdj(), area.min, area.max));
    chara->Face(across);
    heading == Vec2(0) ? chara->SetAnim(Chara::kIdle) : chara->SetAnim(Chara::kRun, 1);
}

void Walker::PlaceAt(Vec2 position) {
    // A y of 1 gives a depth of -0.99 and a y of -1 gives -1.01.
    Owner().SetLocalPosition(Vec3(position, kWorldZ + position.y / 100));
    shadow->SetLocalPosition(position + kShadowOffset);
}

}  // namespace vf
