#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/field/dash_note.h"
#include "core/field/slash_note.h"
#include "core/play/game_manager.h"
#include "core/state/game_state.h"
#include "patterns/bosses/boss_animator.h"
#include "patterns/engine/danmaku_emitter.h"
#include "patterns/objects/spawn_go.h"
#include "patterns/verix_danmaku_base.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/bullets/danmaku_manager.h"

namespace vf {
namespace {

/// From an event's speed to world units a second.
constexpr float kSpeedFactor = 0.66f;
/// An event that is this many beats late is dropped, unless it persists.
constexpr float kLatenessLimit = 2;

/// Far beyond any pattern; it only keeps a runaway script from stalling the game.
constexpr std::chrono::milliseconds kLongestLaunching{100};

bool FiresBulkBullets(const DanmakuEvent& event) { return event.tag && event.type <= EventType::Direct; }

bool HasFiniteNumbers(const DanmakuEvent& e) {
    return std::ranges::all_of(std::initializer_list<float>{e.fBeat, e.angle, e.offset.x, e.offset.y, e.speed,
                                                            e.distance, e.width, e.angleMod, e.time, e.beatOffset},
                               [](float number) { return std::isfinite(number); });
}

bool NeedsTarget(EventType type) {
    return type == EventType::Aimed || type == EventType::AimedXY || type == EventType::BulletModHoming ||
           type == EventType::AimedLaser;
}

bool NeedsBulletType(EventType type) {
    return type == EventType::BulletMod || type == EventType::BulletModHoming || type == EventType::MoveXY ||
           type == EventType::SetActiveFade;
}

bool CanStartFromOffset(EventType type) {
    return type == EventType::Aimed || type == EventType::Shot || type == EventType::NoteShot ||
           type == EventType::Laser || type == EventType::AimedLaser;
}

/// Why an event cannot be carried out; null when it can.
const char* FaultOf(const DanmakuEvent& event, const DanmakuEmitter& emitter, bool fieldIsFull) {
    if (!HasFiniteNumbers(event)) return "one of its numbers is not finite";
    if (NeedsTarget(event.type) && !event.targetActor) return "it has no target";
    if (NeedsBulletType(event.type) && !event.tag) return "it has no bullet type";
    if (event.spdBossToPlr && event.speed <= 0) return "its travel time is not positive";
    if (FiresBulkBullets(event) && fieldIsFull) return "the field is full";
    for (const BulletKind* type : {event.tag, event.originDanmaku})
        if (type && !emitter.HasSet(type)) return "its bullet type has no set";
    return nullptr;
}

void TimeNote(const auto& note, const DanmakuEvent& event) {
    if (note) note->SetTiming(event.fBeat + event.beatOffset);
}

void MoveActor(const DanmakuEvent& event) {
    if (event.originActor)
        event.originActor->SetPosition(event.targetActor ? Vec2(event.targetActor->Position()) : event.offset);
}

}  // namespace

void VerixDanmakuBase::OnUpdate() {
    fCurrentBeat = GameState::CurrentBeat;
    if (!RunUpdateCommand()) return;

    const auto deadline = std::chrono::steady_clock::now() + kLongestLaunching;
    while (iCurDanmakuEvent < std::ssize(danmakuEvents) && !(danmakuEvents[iCurDanmakuEvent].fBeat > fCurrentBeat)) {
        // The cursor moves first, so that an event that fails is not met again.
        const DanmakuEvent& event = danmakuEvents[iCurDanmakuEvent++];
        if (!ShouldLaunch(event)) continue;
        LaunchDanmakuEvent(event);
        if (std::chrono::steady_clock::now() > deadline) return;
    }
}

bool VerixDanmakuBase::ShouldLaunch(const DanmakuEvent& event) const {
    // The developer song select jumps about, and must not replay all that it passes.
    const bool tooLate = fCurrentBeat >= event.fBeat + kLatenessLimit && (!event.persist || GameState::uglySongSelect);
    return !tooLate && !(event.fBeat < firstPracticeBeat);
}

void VerixDanmakuBase::LaunchDanmakuEvent(DanmakuEvent event) {
    if (const char* fault = FaultOf(event, *emitter, FieldIsFull()))
        return patternLog.Report(Log::Level::Warning, fault,
                                 fmt::format("Warning: event on beat {} skipped: {}", event.fBeat, fault));
    if (!event.spdBossToPlr) event.speed = event.speed * GameState::MusicRate * kSpeedFactor;

    GameManager& screen = *GameState::gameManager;
    switch (event.type) {
        case EventType::Aimed:
        case EventType::AimedXY:
        case EventType::Shot:
        case EventType::NoteShot:
        case EventType::ShotXY:
        case EventType::ShotXYLock:
        case EventType::Direct: return LaunchShots(event);
        case EventType::BulletMod:
        case EventType::BulletModHoming:
        case EventType::MoveXY: return ModifyBullets(event);
        case EventType::Destroy: return DestroyBullets(event);
        case EventType::SetBulletFade:
        case EventType::SetActiveFade: return FadeBullets(event);
        case EventType::Spawn: return PlaceMarker(event);
        case EventType::Laser:
        case EventType::AimedLaser: return PlaceLasers(event);
        case EventType::LaserOn:
        case EventType::LaserOff:
        case EventType::LaserMod: return ChangeLasers(event);
        case EventType::DashNote: return TimeNote(SpawnDashNote(event), event);
        case EventType::SlashNote: return TimeNote(SpawnSlashNote(event), event);
        case EventType::SetPosition: return MoveActor(event);
        case EventType::SetSprite: return ShowLook(ParseInt(event.name).value_or(-1));
        case EventType::PlayAnimation: return currentAnimator ? currentAnimator->SetTrigger(event.name) : void();
        case EventType::SetFade: return screen.setFade(event.width);
        case EventType::SetScroll: return screen.setScroll(event.width, event.alwaysOn);
        case EventType::SetTransparency: return screen.setTransparency(event.width);
        case EventType::Spellcard:
            return event.shieldable ? screen.HideSpellcardText() : screen.ShowSpellcardText(event.name);
        case EventType::EndSong: return screen.endSong();
        case EventType::Trace: return patternLog.Write(event.name);
        case EventType::Screenshot: return screen.HandleScreenshot();
        case EventType::BulletModAngle:
        case EventType::LaserModTarget: return;
    }
}

std::span<const Vec2> VerixDanmakuBase::GetOriginPositions(const DanmakuEvent& event) {
    origins.clear();
    for (const Ref<Object>& object : GetLaserReferences(event)) origins.emplace_back(object->Position());
    if (event.originActor) return origins;

    if (event.originDanmaku) {
        for (const Bullet& bullet : emitter->GetPool(*event.originDanmaku).Bullets())
            origins.push_back(bullet.position);
    } else if (CanStartFromOffset(event.type)) {
        origins.emplace_back(0);
    }
    return origins;
}

void VerixDanmakuBase::PlaceMarker(const DanmakuEvent& event) {
    if (const Ref<SpawnGO> marker = SpawnObject(event))
        marker->Owner().SetPosition(event.originActor ? Vec2(event.originActor->Position()) : event.offset);
    else
        patternLog.Report(
            Log::Level::Warning, "no spawn object",
            fmt::format("Warning: SPAWN command could not create spawn object on beat {}", ShortestText(event.fBeat)));
}

}  // namespace vf
