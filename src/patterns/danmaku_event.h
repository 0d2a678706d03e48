#pragma once

#include <string>

#include "platform/reflect/codec.h"
#include "platform/scene/object.h"

namespace vf {

struct BulletKind;

enum class EventType {
    // clang-format off
    Aimed, AimedXY, Shot, NoteShot, ShotXY, ShotXYLock, Direct,
    BulletMod, BulletModAngle, BulletModHoming, MoveXY, Destroy, Spawn,
    Laser, AimedLaser, LaserOn, LaserOff, LaserMod, LaserModTarget,
    DashNote, SlashNote,
    SetPosition, SetFade, SetBulletFade, SetActiveFade, SetSprite, PlayAnimation, SetScroll, SetTransparency,
    Spellcard, EndSong, Trace, Screenshot,
    // clang-format on
};
EnumNames Describe(EventType);

/// One step of a boss's attack. Which fields count depends on its `type`; the others stay at zero.
struct DanmakuEvent {
    static void Describe(Schema<DanmakuEvent>& s);

    /// The values of `rand`, which vary a shot and have nothing random about them.
    static constexpr float kFaded = -1, kFromTarget = 1, kFromTargetX = 2, kFromTargetY = 3, kFadedFromTarget = 4;

    /// When it is launched: for a dash or slash note, `beatOffset` before the note's own beat.
    float fBeat = 0;
    EventType type = EventType::Aimed;
    /// It is launched however late it is reached.
    bool persist = false;
    /// Where it starts. A template stands for each of its copies in play, and a bullet type for each live bullet.
    Ref<Object> originActor;
    const BulletKind* originDanmaku = nullptr;
    Ref<Object> targetActor;
    /// Degrees; for `LaserOn`, the beats that the beam takes to widen.
    float angle = 0;
    /// A point, or what is added to one.
    Vec2 offset{0};
    float speed = 0;
    /// The turn of a `BulletMod` goes on for good; the speed of a `SetScroll` is absolute.
    bool alwaysOn = false;
    /// The length of a short laser.
    float distance = 0;
    float rand = 0;
    float r = 0;
    /// What is fired or changed: a type of bulk bullet, or the template of an object bullet or marker.
    const BulletKind* tag = nullptr;
    Ref<Object> gameObjectTag;
    /// `speed` is the number of beats that the bullet takes to its target.
    bool spdBossToPlr = false;
    /// A laser's width in canvas pixels; also the value of a fade, transparency or scroll.
    float width = 0;
    /// A laser's name, a text, an animation or the index of a look.
    std::string name;
    /// False for a void laser. True for a `Spellcard` that hides the card.
    bool shieldable = false;
    /// A laser that is switched off is freed as well.
    bool inactive = false;
    /// By how many degrees, and over how many beats, a laser turns.
    float angleMod = 0;
    float time = 0;
    float beatOffset = 0;
    /// A slash note that is only shown.
    bool fake = false;
};

}  // namespace vf
