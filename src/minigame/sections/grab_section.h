#pragma once

#include <vector>

#include "minigame/actors/coin.h"
#include "minigame/actors/missile.h"
#include "minigame/actors/platformer.h"
#include "minigame/rules/cue_list.h"
#include "minigame/stage/section.h"
#include "minigame/stage/vosk_pool.h"
#include "platform/physics/collider.h"

namespace vf {

/// A one-screen platformer: pick up every coin, under fire from the moon and the sun.
class GrabSection final : public Section {
public:
    enum class Attack { MoonShot, StartAiming, StopAiming, Laser };
    struct Hazard {
        float fBeat;
        Attack type;
    };

    static void Describe(Schema<GrabSection>& s);

    void GrabOn();
    void GrabBosses();
    void GrabUpdate();
    void GrabOff(bool instant);
    void GrabCheckStatus();

private:
    void OnWake() override;
    void Launch(Attack attack);
    void FireLaser();
    void Aim();
    void CollectCoins();
    bool IsHit();
    Vec2 SunPosition() const;

    Ref<Platformer> player;
    Ref<Object> levels, grabStars;
    Ref<Mawaru_Sprite> grabSun, grabMoon;  ///< Each bobs under a parent that carries its place.
    Ref<Renderer> grabAimBeam;
    Ref<Collider> grabLaser;
    VoskPool<Missile> grabBullets;

    std::vector<Ref<Mawaru_Coin>> grabCoins;
    CueList<Hazard> grabDanmaku;
    bool grabAiming = false, laserHurts = false;
    float grabAimAngle = -180;
};

}  // namespace vf
