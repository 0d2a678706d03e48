/*
 * Writes the tutorial's easy chart from a few building blocks: rings with gaps, an oval ring, a
 * sweeping laser and slash notes. Each call carries its own beat, so the calls need not follow the
 * song's order.
 */
#include "patterns/bosses/tutorial.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/describe.h"

namespace vf {
namespace {

constexpr float kLeftGap = -120, kMiddleGap = -90, kRightGap = -60;
constexpr float kGapReach = 12;
constexpr float kRestartSpeed = 8;

}  // namespace

void Tutorial::Describe(Schema<Tutorial>& s) { s.Base<VerixDanmakuBase>(); }

void Tutorial::CreateEasyPatterns() {
    PointTheWay();
    for (const float beat : {40, 48}) GappedRing(beat, {kRightGap, kLeftGap});
    GappedRing(44, {kMiddleGap});
    for (const float beat : {56, 64, 156, 168, 176, 184, 192, 204}) GappedRing(beat, {kLeftGap});
    for (const float beat : {60, 152, 160, 172, 188, 200}) GappedRing(beat, {kRightGap});
    OvalRing(68);
    SweepingLaser(44, 8);
    SweepingLaser(200, 24);
    scr_slashnote(167, 0, 4, 180, 3);
    scr_slashnote(199, 0, 4, 0, 3);
    scr_slashnote(211, 0, 4, 0, 3);
}

void Tutorial::PointTheWay() {
    const Actor circle = MarkerNamed("obj_tutorial_circle"), arrow = MarkerNamed("obj_tutorial_arrow");
    scr_spawn(32, {}, 2.025f, 3.5f, circle);
    scr_spawn(32, {}, 2.025f, 3.75f, arrow);
    // The markers leave one beat after the first ring at 40, whose gaps are on the left and right.
    scr_destroy(41, circle);
    scr_destroy(41, arrow);
}

void Tutorial::GappedRing(float beat, std::initializer_list<float> gaps) {
    const Type bullet = TypeNamed("obj_red_big_bullet");
    // A ring has 60 shots, 6 degrees apart. The gap at -90 drops the five from -102 to -78, both
    // ends included, and leaves 55.
    for (float angle = -180; angle < 180; angle += 6)
        if (std::ranges::none_of(gaps, [=](float gap) { return std::abs(angle - gap) <= kGapReach; }))
            scr_shot(beat, obj_boss, angle, 6, bullet);
    scr_bulletmod(beat + 1, 0, 0, bullet);
    scr_bulletmod(beat + 2, 0, kRestartSpeed, bullet);
}

void Tutorial::OvalRing(float beat) {
    const Type bullet = TypeNamed("obj_red_bigger_bullet");
    for (float angle = -180; angle < 180; angle += 3) {
        const Vec2 way = Direction(angle);
        // The speed is 4 straight along x and 12 straight along y, which draws the ring out into a
        // tall oval.
        scr_shot(beat, obj_boss, angle, 12 / std::sqrt(9 * way.x * way.x + way.y * way.y), bullet);
    }
    scr_bulletmod(beat + 1.5f, 0, 0, bullet);
    scr_bulletmod(beat + 3, 0, kRestartSpeed, bullet);
}

/// The steps are counted up from `firstStep` in single precision, which decides how many there are.
void Tutorial::SweepingLaser(float firstStep, float delay) {
    const float beat = firstStep + delay;
    scr_laser(beat, obj_boss, 180, 40, false, "left");
    scr_laseron(beat, "left");
    // With 44 and 8 the laser runs from beat 52 to 56 in about four hundred steps. The delay is
    // added only in the call, because counting from 52 would round differently.
    for (float step = firstStep; step < firstStep + 4; step += 0.01f) scr_lasermod(step + delay, 0.2375f, "left");
    scr_laseroff(beat + 4, true, "left");
}

}  // namespace vf
