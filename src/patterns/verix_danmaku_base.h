#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "patterns/engine/pattern_commands.h"
#include "patterns/engine/pattern_pools.h"
#include "platform/scene/component.h"

namespace vf {

class BossAnimator;
class DanmakuEmitter;
class PatternScript;

/// The pattern engine on a boss. When it starts, a script or a subclass fills its list of events; from then on it
/// launches each as its beat arrives.
class VerixDanmakuBase : public Component, public PatternCommands, public PatternPools {
public:
    /// What a speed given in beats is measured to, for a shot that aims at nothing.
    static constexpr Vec2 DOCK_ORIGIN{0, 3.18f};

    static void Describe(Schema<VerixDanmakuBase>& s);
    VerixDanmakuBase();
    ~VerixDanmakuBase() override;

    /// Loads the script in a file, unless the boss names a packaged one.
    void setLuaFile(const std::string& address);
    void LaunchDanmakuEvent(DanmakuEvent event);

    /// The speed at which a bullet covers the way in so many beats from now.
    static float ConvertBulletSpeed(float beats, Vec2 origin, Vec2 target);

    Ref<Object> obj_boss, obj_hitbox;
    /// Points to aim at, which only events and the minigame stage move.
    Ref<Object> obj_hitbox_target, obj_hitbox_target2, obj_hitbox_target3, obj_center_target, obj_dock_target;
    /// The latest report of a script's failure.
    std::string error;

protected:
    /// A boss without a script fills its list in these.
    virtual void CreateEasyPatterns() {}
    virtual void CreateNormalPatterns() {}
    virtual void CreateHardPatterns() {}
    virtual void CreateOverloadPatterns() {}

    void OnStart() override;
    /// The first step of every start: finds the boss and the avatar, and gives each bullet type its set.
    void TakeTheStage();
    /// The last: also has the slash notes counted towards the boss's health, and settles the bullets' colour.
    void SortDanmakuEvents();

private:
    // Set-up (engine/setup.cpp)
    /// After the play screen, whose chart the scripts may mark and whose clock the events follow.
    int Order() const override { return 100; }
    void OnWake() override;
    void OnDestroy() override;
    void ChooseFirstLook();
    void MakeTargets();
    void CreateBuiltInPatterns();

    // Scripts (engine/scripting.cpp)
    void loadLua();
    void CreateScriptedPatterns();
    /// False when the script failed, which ends the frame's work.
    bool RunUpdateCommand();
    void ReportError(std::string text);

    // Launching (engine/launch*.cpp)
    void OnUpdate() override;
    bool ShouldLaunch(const DanmakuEvent& event) const;
    /// Where the event starts, before its offset. The list lasts until the next call.
    std::span<const Vec2> GetOriginPositions(const DanmakuEvent& event);
    void LaunchShots(const DanmakuEvent& event);
    void FireObjectBullet(const DanmakuEvent& event, Vec2 from, float angle, float speed);
    void ModifyBullets(const DanmakuEvent& event);
    void DestroyBullets(const DanmakuEvent& event);
    void FadeBullets(const DanmakuEvent& event);
    void PlaceMarker(const DanmakuEvent& event);
    std::vector<Ref<Laser>> SpawnLaser(const DanmakuEvent& event);
    void PlaceLasers(const DanmakuEvent& event);
    void ChangeLasers(const DanmakuEvent& event);
    void ShowLook(int index);

    Ref<DanmakuEmitter> emitter;
    int iCurDanmakuEvent = 0;
    float fCurrentBeat = 0;
    /// A practice run skips the events before this beat.
    float firstPracticeBeat = -100;
    /// Kept between events, so that a shot allocates nothing.
    std::vector<Vec2> origins;

    std::string luaScriptName, luaFile;
    std::unique_ptr<PatternScript> lua;

    /// The boss's looks, of which one shows at a time, and the one that practice starts with in each verse.
    std::vector<Ref<Object>> bossSprites;
    std::vector<int> verseSpriteIndex;
    Ref<BossAnimator> currentAnimator;
};

/// A boss whose whole attack comes from its script.
class DefaultBoss final : public VerixDanmakuBase {
public:
    static void Describe(Schema<DefaultBoss>& s);
};

}  // namespace vf
