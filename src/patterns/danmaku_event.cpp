#include "patterns/danmaku_event.h"

#include "patterns/engine/arsenal.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

std::string NameOrNone(const BulletKind* type) { return type ? type->name : ""; }

}  // namespace

EnumNames Describe(EventType) {
    EnumNames names;
    for (const char* name :
         {"Aimed",          "AimedXY",   "Shot",           "NoteShot",        "ShotXY",          "ShotXYLock",
          "Direct",         "BulletMod", "BulletModAngle", "BulletModHoming", "MoveXY",          "Destroy",
          "Spawn",          "Laser",     "AimedLaser",     "LaserOn",         "LaserOff",        "LaserMod",
          "LaserModTarget", "DashNote",  "SlashNote",      "SetPosition",     "SetFade",         "SetBulletFade",
          "SetActiveFade",  "SetSprite", "PlayAnimation",  "SetScroll",       "SetTransparency", "Spellcard",
          "EndSong",        "Trace",     "Screenshot"})
        names.emplace_back(name, names.size());
    return names;
}

void DanmakuEvent::Describe(Schema<DanmakuEvent>& s) {
    s.Field("fBeat", &DanmakuEvent::fBeat);
    s.Field("type", &DanmakuEvent::type);
    s.Field("persist", &DanmakuEvent::persist);
    s.Field("originActor", &DanmakuEvent::originActor);
    s.Property("originDanmaku", [](DanmakuEvent& event) { return NameOrNone(event.originDanmaku); });
    s.Field("targetActor", &DanmakuEvent::targetActor);
    s.Field("angle", &DanmakuEvent::angle);
    s.Field("offset", &DanmakuEvent::offset);
    s.Field("speed", &DanmakuEvent::speed);
    s.Field("alwaysOn", &DanmakuEvent::alwaysOn);
    s.Field("distance", &DanmakuEvent::distance);
    s.Field("rand", &DanmakuEvent::rand);
    s.Field("r", &DanmakuEvent::r);
    s.Property("tag", [](DanmakuEvent& event) { return NameOrNone(event.tag); });
    s.Field("gameObjectTag", &DanmakuEvent::gameObjectTag);
    s.Field("spdBossToPlr", &DanmakuEvent::spdBossToPlr);
    s.Field("width", &DanmakuEvent::width);
    s.Field("name", &DanmakuEvent::name);
    s.Field("shieldable", &DanmakuEvent::shieldable);
    s.Field("inactive", &DanmakuEvent::inactive);
    s.Field("angleMod", &DanmakuEvent::angleMod);
    s.Field("time", &DanmakuEvent::time);
    s.Field("beatOffset", &DanmakuEvent::beatOffset);
    s.Field("fake", &DanmakuEvent::fake);
}

}  // namespace vf
