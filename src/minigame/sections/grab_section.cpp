/*
 * Runs a coin hunt on one level while a timed list of hazards brings bullets from the moon and a
 * laser from the sun. GrabUpdate launches due hazards, aims the beam, collects coins, flies the
 * bullets and tests for a hit, and only then moves a living character. Aim keeps grabAimAngle up
 * to date between StartAiming and StopAiming, and FireLaser shoots along the angle it finds there.
 */
#include "minigame/sections/grab_section.h"

#include <algorithm>

#include "minigame/stage/stage_clock.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

using enum GrabSection::Attack;

// clang-format off
const ByDifficulty<std::vector<GrabSection::Hazard>> kHazards{{
    {},
    {{77, MoonShot}, {80.5f, MoonShot}, {85, MoonShot}},
    {{75, StartAiming}, {79, StopAiming}, {80.5f, Laser},
     {81, StartAiming}, {83, StopAiming}, {85, Laser},
     {85.5f, StartAiming}},
    {{73, StartAiming}, {75.5f, StopAiming}, {77, Laser},
     {77.5f, StartAiming}, {79, StopAiming}, {80.5f, Laser},
     {81, StartAiming}, {83.5f, StopAiming}, {85, Laser},
     {85.5f, StartAiming},
     {79, MoonShot}, {79.5f, MoonShot}, {80, MoonShot}, {83, MoonShot}, {83.75f, MoonShot}, {84.5f, MoonShot}},
}};
// clang-format on

constexpr float kFirstMoveBeat = 72;
constexpr float kEdgeX = 2.7f, kPitY = 1.75f;
constexpr float kStarsRise = 3;
constexpr float kBulletSpeed = 2.5f, kBulletReach = 0.3f, kLaserReach = 0.4f;
constexpr float kAimSpeed = 4;
constexpr Vec2 kCoinReach{0.6f, 0.75f};
constexpr Vec2 kSunInItsParent{-0.09f, 0.26f};  // its rest position, which aiming leaves out

/// For a picture that hangs down from its pivot.
void Point(Object& beam, Vec2 from, float degrees) {
    beam.SetLocalPosition(from);
    beam.SetLocalRotation(degrees + 90);
}

}  // namespace

void GrabSection::Describe(Schema<GrabSection>& s) {
    s.Base<Section>();
    s.Field("player", &GrabSection::player);
    s.Field("levels", &GrabSection::levels);
    s.Field("grabStars", &GrabSection::grabStars);
    s.Field("grabSun", &GrabSection::grabSun);
    s.Field("grabMoon", &GrabSection::grabMoon);
    s.Field("grabAimBeam", &GrabSection::grabAimBeam);
    s.Field("grabLaser", &GrabSection::grabLaser);
    s.Field("grabBullets", &GrabSection::grabBullets);
    s.Field("grabAiming", &GrabSection::grabAiming);
    // The angle is kept in degrees and handed out in radians.
    s.Property("grabAimAngle", [](GrabSection& self) { return self.grabAimAngle * kRadiansPerDegree; });
    s.Property("grabDead", [](GrabSection& self) { return self.player->chara->IsDead(); });
    s.Property("grabCoinsCollected", [](GrabSection& self) { return Mawaru_Coin::CountCollected(self.grabCoins); });
    s.Operation("GrabOn", &GrabSection::GrabOn);
    s.Operation("GrabBosses", &GrabSection::GrabBosses);
    s.Operation("GrabOff", &GrabSection::GrabOff);
    s.Operation("GrabCheckStatus", &GrabSection::GrabCheckStatus);
}

void GrabSection::OnWake() {
    Section::OnWake();
    const Object& level = ChooseLevel(*levels);
    player->Enter(level);
    // Coins come from the chosen level alone, so those of other difficulties don't count in the
    // grade.
    grabCoins = level.AllInChildren<Mawaru_Coin>();
    grabBullets.Fill(stuff);
    grabDanmaku = CueList(ForDifficulty(kHazards));
}

void GrabSection::GrabOn() {
    SlideIn();
    Tween(grabStars).LocalMoveY(kStarsRise, Beats(4)).Relative().Ease(Ease::InOutCubic);
}

void GrabSection::GrabBosses() {
    const auto enter = [](Object* boss, float x) { Tween(boss).LocalMoveX(x, Beats(4)).Ease(Ease::OutExpo); };
    Object* sun = grabSun->Owner().Parent();
    if (IsPlaying(Difficulty::NORMAL) || IsPlaying(Difficulty::OVERLOAD)) enter(grabMoon->Owner().Parent(), 1.82f);
    if (IsPlaying(Difficulty::OVERLOAD)) enter(sun, -1.59f);
    if (IsPlaying(Difficulty::HARD)) {
        // On HARD the sun takes the moon's place on the right. Its start is mirrored before the
        // tween begins, so that it also enters from that side.
        sun->SetLocalPosition(Vec2(sun->LocalPosition()) * Vec2(-1, 1));
        enter(sun, 1.82f);
    }
}

void GrabSection::GrabUpdate() {
    // Hazards come first, so StartAiming already turns the beam in the same update.
    grabDanmaku.Run(SongBeat(), [this](const Hazard& hazard) { Launch(hazard.type); });
    Aim();
    CollectCoins();
    for (const auto& bullet : grabBullets) bullet->Fly();
    if (!player->chara->IsDead() && IsHit()) player->chara->Die();
    if (player->chara->IsDead()) return;
    player->PlatformerControls(ReadLanes(SongBeat() < kFirstMoveBeat));
    player->body.position.x = std::clamp(player->body.position.x, -kEdgeX, kEdgeX);
}

void GrabSection::GrabOff(bool instant) {
    player->chara->animate = false;
    SlideOut(instant);
    Tween(grabAimBeam).Alpha(0, Beats(4));
    // Lowers the stars by the amount GrabOn raised them; both moves are relative, so the two calls
    // have to come in pairs.
    Tween(grabStars).LocalMoveY(-kStarsRise, Beats(4)).Relative().Ease(Ease::InOutCubic);
}

void GrabSection::GrabCheckStatus() { GradeCollecting(grabCoins, *player->chara); }

void GrabSection::Launch(Attack attack) {
    if (attack == MoonShot) {
        // Subtracting the position of stuff puts the moon in the same space as the character's
        // chest, even while the section slides.
        const Vec2 moon = grabMoon->Owner().Position() - stuff->Position();
        // The aim is fixed at launch. With the chest 3 to the left and 4 below, the velocity is
        // (-1.5, -2).
        grabBullets.GetOne().Launch(moon, kBulletSpeed * Normalized(player->Chest() - moon));
        grabMoon->Pulse(Beats(1));
    } else if (attack == Laser) {
        FireLaser();
    } else {
        // StopAiming freezes the angle but leaves the beam visible. On HARD it stands still from
        // beat 79 to 80.5, which shows where the laser will come.
        grabAiming = attack == StartAiming;
        grabAimBeam->SetEnabled(true);
    }
}

void GrabSection::FireLaser() {
    Point(grabLaser->Owner(), SunPosition(), grabAimAngle);
    Tween(grabLaser)
        .Scale({0.4f, 1}, AtRate(0.2f))
        .Ease(Ease::Linear)
        .Wait(AtRate(0.3f))
        .Scale({0, 1}, AtRate(0.3f))
        .Ease(Ease::OutCubic);
    // The laser hurts from 0.05 to 0.5, which is from early in its widening until it begins to
    // close.
    Tween(this).Wait(AtRate(0.05f)).Call([this] { laserHurts = true; }).Wait(AtRate(0.45f)).Call([this] {
        laserHurts = false;
    });
    grabSun->Pulse(Beats(1));
}

void GrabSection::Aim() {
    if (grabAiming) {
        // On HARD the sun stands to the right, so its angles are counted such that pointing left is no jump.
        const Vec2 toPlayer = player->Chest() - SunPosition();
        // Pointing slightly above left gives -190 and slightly below left gives -170, so the
        // target passes smoothly through -180.
        const float target = IsPlaying(Difficulty::HARD) ? AngleOf(-toPlayer) - 180 : AngleOf(toPlayer);
        // Each step closes a share of the remaining gap: a step of 0.02 with 50 degrees to go
        // turns the beam by 4.
        grabAimAngle += TimeAdj() * (target - grabAimAngle) * kAimSpeed;
    }
    // Runs even when not aiming, because the sun keeps bobbing and the beam must stay attached to
    // it.
    Point(grabAimBeam->Owner(), SunPosition(), grabAimAngle);
}

void GrabSection::CollectCoins() {
    for (const auto& coin : grabCoins) {
        const Vec2 gap = glm::abs(Vec2(coin->Owner().LocalPosition()) - player->Waist());
        // The reach is a box, not a circle. Collect is called in each update while the character
        // stays inside, so it has to bear repeated calls.
        if (gap.x < kCoinReach.x && gap.y < kCoinReach.y) coin->Collect();
    }
}

/// A bullet that hits is used up.
bool GrabSection::IsHit() {
    for (const auto& bullet : grabBullets) {
        if (!bullet->Touches(player->Chest(), kBulletReach)) continue;
        bullet->Park();
        return true;
    }
    // The laser's shape is in world space, so the waist is converted before the overlap test.
    const auto waist = CollisionShape::Circle(stuff->ToWorld() * player->Waist(), kLaserReach);
    // Falling below the pit height counts as a hit too. The overlap is only worked out while the
    // laser hurts.
    return player->body.position.y < kPitY || (laserHurts && grabLaser->WorldShape().Overlaps(waist));
}

Vec2 GrabSection::SunPosition() const {
    // Taking off the rest position leaves the parent's place plus the current bob.
    return Vec2(grabSun->Owner().Position() - stuff->Position()) - kSunInItsParent;
}

}  // namespace vf
