#include "patterns/bosses/werewolf.h"

#include "platform/scene/describe.h"

namespace vf {
namespace {

constexpr float kSwingStep = 0.1f;

}  // namespace

void Werewolf::Describe(Schema<Werewolf>& s) { s.Base<VerixDanmakuBase>(); }

void Werewolf::CreateHardPatterns() {
    Hunt();
    Chorus();
    Moonrise();
    Chase();
    Fever();
}

void Werewolf::Hunt() {
    scr_slashnote(18, 1.75f, 4, 30, 2);
    scr_slashnote(22, -1.75f, 4, 150, 2);
    scr_slashnote(26, 1.75f, 4, 30, 2);
    for (const float i : {0, 1, 2}) {
        Ring(28 + i, 24, 7 * i, 6, TypeNamed("obj_red_big_bullet"));
        Claw("left", 36 + 8 * i, 1, -110, 1.8f);
        Claw("right", 38 + 8 * i, 1, -70, -1.8f);
        Ring(60 + i, 24, 21 - 7 * i, 6, TypeNamed("obj_red_big_bullet"));
    }
    for (float beat = 65; beat <= 93; beat += 4)
        for (const float angle : {0, 72, 144, 216, 288})
            scr_aimed(beat, obj_boss, obj_hitbox, angle, 7.5f, TypeNamed("obj_red_huge_bullet"));
}

void Werewolf::Chorus() {
    Slashes(98, 4, 1, 45, 2);
    for (float n = 0; n < 15; ++n)
        for (const float beat : {128 + 2 * n, 129 + 2 * n}) Ring(beat, 15, 17 * n, 3, TypeNamed("obj_red_bullet"));
}

void Werewolf::Moonrise() {
    for (const float beat : {194, 210}) {
        Claw("right", beat, 4, -50, -1.5f);
        Claw("left", beat + 8, 4, -130, 1.5f);
    }
    for (float n = 0; n < 14; ++n)
        for (const float aside : {0, 10, -10}) Ring(256 + 2 * n, 6, 30 * n + aside, 5, TypeNamed("obj_red_big_bullet"));
    for (const float beat : {272, 276, 280, 281}) Ring(beat, 6, 30, 5, TypeNamed("obj_red_bigger_bullet"));
    for (const float beat : {278, 282, 283}) Ring(beat, 6, 0, 5, TypeNamed("obj_red_bigger_bullet"));
    scr_laser(284, obj_boss, -90, 100, false, "mid");
    scr_laseron(285.5f, "mid");
    scr_laseroff(287, true, "mid");
}

void Werewolf::Chase() {
    for (const auto& [first, spread] : {std::pair{324.f, 20.f}, {332.f, 30.f}, {340.f, 30.f}})
        for (const float beat : {first, first + 1, first + 2})
            for (const float angle : {0.f, spread, -spread})
                scr_aimed(beat, obj_boss, obj_hitbox, angle, 6, TypeNamed("obj_red_big_bullet"));
    for (const auto& [beat, turn] : {std::pair{356.f, 1.f}, {364.f, -1.f}, {372.f, 1.f}, {380.f, -1.f}}) {
        scr_aimedlaser(beat - kSwingStep, obj_boss, obj_hitbox, -30 * turn, 40, false, "swing");
        Swing("swing", beat - kSwingStep, beat, beat + 4, turn);
    }
}

void Werewolf::Fever() {
    for (float j = 0; j < 8; ++j) {
        Ring(384 + j, 8, 30 + 10 * j, 6, TypeNamed("obj_red_big_bullet"));
        Ring(392 + j, 8, 110 - 10 * j, 6, TypeNamed("obj_red_big_bullet"));
    }
    Slashes(401, 2, 2, 45, 2);
    Slashes(450, 4, 2, 135, 4);
}

void Werewolf::Ring(float beat, int count, float firstAngle, float speed, Type bullet) {
    for (int i = 0; i < count; ++i) scr_shot(beat, obj_boss, firstAngle + 360.f / count * i, speed, bullet);
}

/// The steps are counted up in single precision, which decides how many there are.
void Werewolf::Swing(const std::string& name, float on, float firstStep, float off, float turn) {
    scr_laseron(on, name);
    for (float beat = firstStep; beat < off; beat += kSwingStep) scr_lasermod(beat, turn, name);
    scr_laseroff(off, true, name);
}

void Werewolf::Claw(const std::string& name, float beat, float beats, float angle, float turn) {
    scr_laser(beat, obj_boss, angle, 70, false, name);
    Swing(name, beat, beat + kSwingStep, beat + beats, turn);
}

void Werewolf::Slashes(float beat, float interval, int repeats, float rightAngle, float lead) {
    const Vec3 marks[] = {{1, 5, rightAngle}, {0, 4.5f, 90}, {-1, 5, 180 - rightAngle}, {0, 4.5f, 90}};
    for (const Vec3& mark : marks)
        for (int i = 0; i < repeats; ++i, beat += interval) scr_slashnote(beat, mark.x, mark.y, mark.z, lead);
}

}  // namespace vf
