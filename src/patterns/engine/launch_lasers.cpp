#include "patterns/objects/laser.h"
#include "patterns/verix_danmaku_base.h"

#include <span>

namespace vf {
namespace {

/// An unturned laser points down.
constexpr float kAngleOffset = 90;
/// The width, and the length of a short laser, that make a scale of 1.
constexpr float kUnitSize = 150;

/// The rotation that points a laser along an event's angle, counted from its target if it has one.
float RotationFor(const Laser& laser, const DanmakuEvent& event) {
    const float aim = event.targetActor ? AngleOf(event.targetActor->Position() - laser.Owner().Position()) : 0;
    return event.angle + aim + kAngleOffset;
}

void SwitchOff(Laser& laser, const DanmakuEvent& event) {
    laser.Deactivate(PatternCommands::kLaserSwitchBeats, event.inactive);
    if (event.inactive) laser.Owner().name = Laser::kFreeName;
}

void Turn(Laser& laser, const DanmakuEvent& event) {
    if (event.targetActor) laser.targetAngle = RotationFor(laser, event);
    laser.targetAngle += event.angleMod;
    laser.Modify(event.time);
}

}  // namespace

std::vector<Ref<Laser>> VerixDanmakuBase::SpawnLaser(const DanmakuEvent& event) {
    const std::span<const Vec2> places = GetOriginPositions(event);
    const std::span<const Ref<Object>> references = GetLaserReferences(event);

    std::vector<Ref<Laser>> taken;
    for (size_t i = 0; i < places.size(); ++i) {
        const Ref<Laser> laser = TakeLaser();
        if (!laser) break;
        laser->Spawn();
        laser->Owner().name = event.name;
        laser->Owner().SetPosition(places[i] + event.offset);
        laser->Reference = i < references.size() ? references[i] : nullptr;
        laser->targetWidth = event.width / kUnitSize;
        taken.push_back(laser);
    }
    return taken;
}

void VerixDanmakuBase::PlaceLasers(const DanmakuEvent& event) {
    for (const Ref<Laser>& laser : SpawnLaser(event)) {
        laser->currentAngle = laser->targetAngle = RotationFor(*laser, event);
        laser->Owner().SetRotation(laser->currentAngle);
        laser->voidLaser = !event.shieldable;
        // An aimed laser keeps the length that its last use left it with.
        if (event.type == EventType::Laser) laser->setShortieLength(std::max(event.distance, 0.f) / kUnitSize);
    }
}

void VerixDanmakuBase::ChangeLasers(const DanmakuEvent& event) {
    for (const Ref<Laser>& laser : lasers) {
        // Freed lasers are reached too, unless their name went with their last use; only a laser in use is switched
        // off.
        if (laser->Owner().name != event.name) continue;
        if (event.type == EventType::LaserOn) laser->Activate(event.angle);
        if (event.type == EventType::LaserOff && laser->active) SwitchOff(*laser, event);
        if (event.type == EventType::LaserMod) Turn(*laser, event);
    }
}

}  // namespace vf
