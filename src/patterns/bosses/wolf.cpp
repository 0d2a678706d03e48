#include "patterns/bosses/wolf.h"

#include <fmt/core.h>

#include "platform/base/random.h"
#include "platform/scene/describe.h"

namespace vf {

void Wolf::Describe(Schema<Wolf>& s) {
    s.Base<VerixDanmakuBase>();
    s.Field("obj_torve_boss", &Wolf::obj_boss);
}

void Wolf::OnStart() {
    TakeTheStage();
    const Type red = TypeNamed("obj_red_bullet"), bigRed = TypeNamed("obj_red_big_bullet");
    const Type blue = TypeNamed("obj_blue_bullet"), bigBlue = TypeNamed("obj_blue_big_bullet");
    scr_bulletmod(4, 0.2f, 3, blue, true);
    scr_bulletmod(28, 0, 0.5f, blue);
    for (const float start : {0, 32}) {
        Volleys(start, start + 8, bigRed, blue);
        Volleys(start + 8, start + 16, bigBlue, red);
        Volleys(start + 16, start + 24, bigRed, blue);
        Volleys(start + 24, start + 31, bigBlue, red);
    }
    LaserCage();
    SortDanmakuEvents();
}

void Wolf::Volleys(float from, float to, Type outer, Type inner) {
    const auto fire = [this](float beat, Type bullet, std::initializer_list<float> angles) {
        for (const float angle : angles) scr_aimed(beat, obj_boss, obj_hitbox, angle + Random::Int(-5, 5), 3, bullet);
    };
    for (float beat = from; beat < to; ++beat) {
        fire(beat, outer, {-45, 45});
        fire(beat, inner, {-15, 15});
        fire(beat + 0.5f, outer, {-25, 25});
        fire(beat + 0.5f, inner, {0});
    }
}

/// Four pairs of lines close in, and all light up together.
void Wolf::LaserCage() {
    for (int pair = 0; pair < 4; ++pair) {
        for (const auto& [side, sign] : {std::pair{"left", -1.f}, {"right", 1.f}}) {
            const std::string name = fmt::format("{}{}", side, pair + 1);
            scr_laser(32 + 8.f * pair, obj_boss, -90 + sign * (30 - 3 * pair), 110, false, name);
            scr_laseron(64, name);
            scr_laseroff(68, true, name);
        }
    }
}

}  // namespace vf
