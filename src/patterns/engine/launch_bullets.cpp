#include <algorithm>

#include "core/chart/sync_manager.h"
#include "core/field/note_field.h"
#include "core/play/game_manager.h"
#include "core/state/game_state.h"
#include "patterns/engine/danmaku_emitter.h"
#include "patterns/objects/bullet_go.h"
#include "patterns/objects/spawn_go.h"
#include "patterns/verix_danmaku_base.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"

namespace vf {
namespace {

/// A bullet that is timed in beats flies as if its target were at least this far away: half the way to the dock.
constexpr float kShortestTimedFlight = 2.335f;
constexpr float kFadedAlpha = 0.3f;
/// An aimed object bullet that starts outside this box has so many seconds to come in.
constexpr Rect kProtectionBox{{-4, 1.1f}, {4, 11.9f}};
constexpr float kSpawnProtection = 8;
constexpr float kNoteShotFactor = 0.5f;

/// What the warnings call the seven kinds of shot.
constexpr const char* kShotWords[] = {"AIMED", "AIMEDXY", "SHOT", "SHOT", "SHOTXY", "SHOTXY", "DIRECT"};

struct Trajectory {
    Vec2 from;
    /// What a speed in beats is measured to.
    Vec2 goal;
    float angle;
};

Vec2 ShiftByTarget(const DanmakuEvent& event, Vec2 target) {
    if (event.rand == DanmakuEvent::kFromTarget || event.rand == DanmakuEvent::kFadedFromTarget) return target;
    return {event.rand == DanmakuEvent::kFromTargetX ? target.x : 0,
            event.rand == DanmakuEvent::kFromTargetY ? target.y : 0};
}

Trajectory TrajectoryOf(const DanmakuEvent& event, Vec2 origin) {
    const auto towards = [&](Vec2 from, Vec2 goal) {
        return Trajectory{from, goal, AngleOf(goal - from) + event.angle};
    };
    const Vec2 target = event.targetActor ? Vec2(event.targetActor->Position()) : Vec2(0);
    switch (event.type) {
        case EventType::Aimed: return towards(origin + event.offset + ShiftByTarget(event, target), target);
        case EventType::AimedXY: return towards(origin, target + event.offset);
        case EventType::ShotXY:
        case EventType::ShotXYLock: return towards(origin, event.offset);
        case EventType::Direct:
            return {origin, VerixDanmakuBase::DOCK_ORIGIN,
                    (event.originActor ? event.originActor->Rotation() : 0) + event.angle};
        default: return {origin + event.offset, VerixDanmakuBase::DOCK_ORIGIN, event.angle};
    }
}

/// Of the object bullets, only these are turned to point where they fly.
bool TurnsToItsHeading(const DanmakuEvent& event) {
    const std::string& bullet = event.gameObjectTag->name;
    if (bullet.starts_with("obj_horn_bullet_go"))
        return event.type == EventType::Aimed || event.type == EventType::Shot;
    return bullet == "obj_red_knife_bullet_go" && event.type == EventType::Aimed;
}

}  // namespace

float VerixDanmakuBase::ConvertBulletSpeed(float beats, Vec2 origin, Vec2 target) {
    const float arrival = SyncManager::GetTimeAtBeat(*GameState::CurrentChart, GameState::CurrentBeat + beats);
    const float distance = std::max(glm::distance(origin, target), kShortestTimedFlight);
    return distance / (arrival - GameState::CurrentTime) * GameState::MusicRate;
}

void VerixDanmakuBase::LaunchShots(const DanmakuEvent& event) {
    for (const Vec2 origin : GetOriginPositions(event)) {
        const auto [from, goal, angle] = TrajectoryOf(event, origin);
        const float speed = event.spdBossToPlr ? ConvertBulletSpeed(event.speed, from, goal) : event.speed;
        if (event.tag)
            emitter->Fire(*event.tag, from, angle, speed, 0);
        else if (event.gameObjectTag)
            FireObjectBullet(event, from, angle, speed);
        else
            patternLog.Report(Log::Level::Warning, "no tag",
                              fmt::format("Warning: {} command issued without tag on beat{}",
                                          kShotWords[static_cast<int>(event.type)], ShortestText(event.fBeat)));
    }
}

void VerixDanmakuBase::FireObjectBullet(const DanmakuEvent& event, Vec2 from, float angle, float speed) {
    const Ref<BulletGO> bullet = SpawnBullet(event);
    if (!bullet)
        return patternLog.Report(Log::Level::Warning, "no object bullet",
                                 fmt::format("Warning: {} GO command could not create bullet on beat {}",
                                             kShotWords[static_cast<int>(event.type)], ShortestText(event.fBeat)));

    bullet->Owner().SetPosition(from);
    bullet->angle = angle;
    bullet->rotates = TurnsToItsHeading(event);
    bullet->speed = event.type == EventType::NoteShot
                        ? speed * GameState::gameManager->noteField->speedMod * kNoteShotFactor
                        : speed;
    if (event.type == EventType::ShotXYLock) bullet->LockOn(event.offset);
    if (event.rand == DanmakuEvent::kFaded || event.rand == DanmakuEvent::kFadedFromTarget)
        bullet->SetFade(kFadedAlpha);
    if (event.type == EventType::Aimed && !kProtectionBox.Contains(from)) bullet->spawnProtection = kSpawnProtection;
}

void VerixDanmakuBase::ModifyBullets(const DanmakuEvent& event) {
    if (event.type != EventType::MoveXY) emitter->ModifySpeed(*event.tag, event.speed);
    if (event.type == EventType::BulletMod && event.angle != 0)
        emitter->ModifyAngle(*event.tag, event.angle, event.alwaysOn);

    for (const Ref<BulletGO>& bullet : ObjectsOf(event.tag)) {
        const Vec2 position = bullet->Owner().Position();
        if (event.type == EventType::BulletModHoming)
            bullet->angle = AngleOf(Vec2(event.targetActor->Position()) - position);
        if (event.type == EventType::MoveXY) {
            bullet->angle = AngleOf(event.offset - position);
            bullet->LockOn(event.offset);
        }
        bullet->angle += event.angle;
        bullet->speed = event.speed;
    }
}

void VerixDanmakuBase::DestroyBullets(const DanmakuEvent& event) {
    if (event.tag) {
        emitter->Destroy(*event.tag);
        patternLog.Write(event.tag->name);
        for (const Ref<BulletGO>& bullet : ObjectsOf(event.tag)) bullet->Deactivate();
    } else if (const MarkerPool* pool = spawnGODictionary.Find(event.gameObjectTag)) {
        for (const Ref<SpawnGO>& marker : pool->members) marker->Deactivate();
    }
}

void VerixDanmakuBase::FadeBullets(const DanmakuEvent& event) {
    if (event.type == EventType::SetActiveFade) {
        for (const Ref<BulletGO>& bullet : ObjectsOf(event.tag)) bullet->SetFade(event.width);
        return;
    }
    if (GameState::IsChallenge("MuscleMemory")) return;
    if (event.tag)
        emitter->ModifyColor(*event.tag, kWhite.WithAlpha(event.width));
    else
        GameState::BulletFade = event.width;
}

}  // namespace vf
