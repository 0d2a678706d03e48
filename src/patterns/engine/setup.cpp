/*
 * Prepares a boss for play in two stages. OnWake collects what the object itself holds: emitter,
 * pools, looks and script. OnStart then finds the boss and player, makes the target objects, fills
 * danmakuEvents from the script or the built-in functions, and sorts the list by beat. The targets
 * made here are destroyed in OnDestroy.
 */
#include <algorithm>
#include <cmath>

#include "core/field/dash_note.h"
#include "core/field/slash_note.h"
#include "core/play/game_manager.h"
#include "core/state/game_state.h"
#include "patterns/boss.h"
#include "patterns/bosses/boss_animator.h"
#include "patterns/engine/danmaku_emitter.h"
#include "patterns/lua/pattern_script.h"
#include "patterns/objects/laser.h"
#include "patterns/verix_danmaku_base.h"
#include "platform/base/log.h"
#include "platform/scene/describe.h"
#include "platform/scene/world.h"

namespace vf {
namespace {

constexpr Vec2 kFieldCenter{0, 5.5f};

/// The verse that a practice run starts with; 0 outside practice.
int PracticeVerse() { return GameState::GameMode == "practice" ? std::max(GameState::PracticeVerse, 0) : 0; }

}  // namespace

void VerixDanmakuBase::Describe(Schema<VerixDanmakuBase>& s) {
    s.Field("luaScriptName", &VerixDanmakuBase::luaScriptName);
    s.Field("verseSpriteIndex", &VerixDanmakuBase::verseSpriteIndex);
    s.Field("ownBullets", &VerixDanmakuBase::ownBullets);
    s.Field("bulletDictOverrideIndices", &VerixDanmakuBase::bulletDictOverrideIndices);
    s.Field("bulletDictOverrideSize", &VerixDanmakuBase::bulletDictOverrideSize);
    s.Field("danmakuEvents", &VerixDanmakuBase::danmakuEvents);
    s.Field("iCurDanmakuEvent", &VerixDanmakuBase::iCurDanmakuEvent);
    s.Field("firstPracticeBeat", &VerixDanmakuBase::firstPracticeBeat);
    s.Field("error", &VerixDanmakuBase::error);
    s.Field("luaFile", &VerixDanmakuBase::luaFile);
    s.Field("fCurrentBeat", &VerixDanmakuBase::fCurrentBeat);
    s.Field("obj_boss", &VerixDanmakuBase::obj_boss);
    s.Field("obj_hitbox", &VerixDanmakuBase::obj_hitbox);
    s.Field("obj_hitbox_target", &VerixDanmakuBase::obj_hitbox_target);
    s.Field("obj_hitbox_target2", &VerixDanmakuBase::obj_hitbox_target2);
    s.Field("obj_hitbox_target3", &VerixDanmakuBase::obj_hitbox_target3);
    s.Field("obj_center_target", &VerixDanmakuBase::obj_center_target);
    s.Field("obj_dock_target", &VerixDanmakuBase::obj_dock_target);
    s.Field("lasers", &VerixDanmakuBase::lasers);
    s.Field("dashNotes", &VerixDanmakuBase::dashNotes);
    s.Field("slashNotes", &VerixDanmakuBase::slashNotes);
    s.Field("bossSprites", &VerixDanmakuBase::bossSprites);
    s.Field("currentAnimator", &VerixDanmakuBase::currentAnimator);
    s.Operation("setLuaFile", &VerixDanmakuBase::setLuaFile);
    s.Operation("loadLua", &VerixDanmakuBase::loadLua);
    s.Operation("SortDanmakuEvents", &VerixDanmakuBase::SortDanmakuEvents);
    s.Operation("LaunchDanmakuEvent", &VerixDanmakuBase::LaunchDanmakuEvent);
    s.Operation("ConvertBulletSpeed", &VerixDanmakuBase::ConvertBulletSpeed);
}

void DefaultBoss::Describe(Schema<DefaultBoss>& s) { s.Base<VerixDanmakuBase>(); }

// Defaulted here, where PatternScript is a complete type, as destroying an owned one requires.
VerixDanmakuBase::VerixDanmakuBase() = default;
VerixDanmakuBase::~VerixDanmakuBase() = default;

// The script is loaded here, but its patterns wait for OnStart, once the actors and targets have
// been set.
void VerixDanmakuBase::OnWake() {
    emitter = Get<DanmakuEmitter>();
    StockPools(Owner().Position());
    ChooseFirstLook();
    loadLua();
}

void VerixDanmakuBase::ChooseFirstLook() {
    for (Object* look : Owner().Child("Looks").Children()) bossSprites.emplace_back(look);
    // With verseSpriteIndex {0, 0, 2}, practice verse 2 shows sprite 2, while verse 3 lies past
    // the end and takes the first sprite's animator. That fallback switches no look on or off.
    if (const int verse = PracticeVerse(); verse >= 1 && verse < std::ssize(verseSpriteIndex))
        ShowLook(verseSpriteIndex[verse]);
    else if (!bossSprites.empty())
        currentAnimator = bossSprites.front()->Get<BossAnimator>();
}

// An index outside bossSprites hides all looks and leaves currentAnimator as it was; so does a
// look without an animator, though that look is shown.
void VerixDanmakuBase::ShowLook(int index) {
    for (int i = 0; i < std::ssize(bossSprites); ++i) {
        bossSprites[i]->SetActive(i == index);
        if (const auto animator = bossSprites[i]->Get<BossAnimator>(); animator && i == index)
            currentAnimator = animator;
    }
}

// The order matters: MakeTargets reads the obj_hitbox that TakeTheStage finds, and sorting has to
// follow the creation of the events.
void VerixDanmakuBase::OnStart() {
    TakeTheStage();
    MakeTargets();
    lua ? CreateScriptedPatterns() : CreateBuiltInPatterns();
    // A verse starts where the one before it ends, so practice verse 3 reads VerseEnd[2]. Verse 0,
    // or one at or past MaxVerses, leaves firstPracticeBeat unchanged.
    if (const int verse = PracticeVerse(); verse >= 1 && verse < GameState::Boss->MaxVerses())
        firstPracticeBeat = GameState::Boss->VerseEnd[verse - 1];
    SortDanmakuEvents();
    GameState::gameManager->SortLuaMods();
}

void VerixDanmakuBase::TakeTheStage() {
    obj_boss = GameState::Boss->Owner();
    obj_hitbox = World::Find("Player");
    for (const auto& entry : bulletTypes) emitter->CreateSetFromType(entry.second);
}

void VerixDanmakuBase::MakeTargets() {
    // The depth is read once, so that all targets lie at the player's depth.
    const auto make = [depth = obj_hitbox->Depth()](const char* name, Vec2 position) {
        Object& target = Object::Create(name);
        target.SetPosition(Vec3(position, depth));
        return &target;
    };
    const Vec2 avatar = obj_hitbox->Position();
    obj_hitbox_target = make("HitboxTarget", avatar);
    obj_hitbox_target2 = make("HitboxTarget2", avatar);
    obj_hitbox_target3 = make("HitboxTarget3", avatar);
    obj_dock_target = make("DockTarget", avatar);
    obj_center_target = make("CenterTarget", kFieldCenter);
}

// A difficulty outside the four cases creates nothing.
void VerixDanmakuBase::CreateBuiltInPatterns() {
    switch (GameState::CurrentDifficulty) {
        case Difficulty::EASY: return CreateEasyPatterns();
        case Difficulty::NORMAL: return CreateNormalPatterns();
        case Difficulty::HARD: return CreateHardPatterns();
        case Difficulty::OVERLOAD: return CreateOverloadPatterns();
    }
}

// Launches its unseen shot and resets the emitter's colour on each call, not just the first.
void VerixDanmakuBase::SortDanmakuEvents() {
    // NaN compares false with everything, which breaks the ordering that the sort relies on, so
    // these events must go first.
    if (const size_t count = std::erase_if(danmakuEvents, [](const auto& event) { return std::isnan(event.fBeat); }))
        Log::Warn("Warning: {} events skipped: their beat is not a number", count);
    // Stable, so events on the same beat keep the order in which they were added: beats 4, 2, 4
    // become 2, then the first 4, then the second.
    std::ranges::stable_sort(danmakuEvents, {}, &DanmakuEvent::fBeat);
    GameState::gameManager->updateHP();

    // An unseen shot, upwards, has the bullets' picture loaded before the song begins.
    emitter->Color = kWhite.WithAlpha(0);
    LaunchDanmakuEvent({.type = EventType::Shot,
                        .originActor = obj_boss,
                        .angle = 90,
                        .speed = 10,
                        .tag = TypeNamed("obj_red_big_bullet")});
    // Undoes the zero alpha set for the unseen shot, except in the MuscleMemory challenge, where
    // the emitter's colour stays transparent.
    emitter->Color = kWhite.WithAlpha(GameState::IsChallenge("MuscleMemory") ? 0 : 1);
    GameState::BulletFade = 1;
}

void VerixDanmakuBase::OnDestroy() {
    DestroyPools();
    // Empty when the object goes before OnStart has made them. The boss and player are missing
    // from this list because they were found, not created, here.
    for (const Ref<Object>& target :
         {obj_hitbox_target, obj_hitbox_target2, obj_hitbox_target3, obj_dock_target, obj_center_target})
        if (target) target->Destroy();
}

}  // namespace vf
