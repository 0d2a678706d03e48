#pragma once

#include <optional>

#include "avatar/cooldown.h"
#include "avatar/player_bursts.h"
#include "avatar/player_motion.h"
#include "avatar/player_vitals.h"
#include "core/state/play_enums.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace vf {

class AvatarFigure;
class AvatarSounds;
class BeamPool;
class BurstBar;
class BurstDirector;
class DockIndicator;
class HealthBar;
class HitCircle;
class MessageSlot;
class Steering;
class TrailHitboxes;

/// The avatar, as the rest of the game sees it. It orders the frame of its parts, which do the work, and hands each
/// operation to the part concerned. The operations need a play scene, but for the two that say otherwise.
class Player final : public Component, public PlayerVitals, public PlayerMotion, public PlayerBursts {
public:
    static void Describe(Schema<Player>& s);

    static inline Ref<Player> instance;

    /// Where it is in this frame, and was in the last.
    Vec2 playerPos{0}, lastPlayerPos{0};
    /// The ring that marks the dock.
    Ref<Object> dockCircle;

    // Life (player_damage.cpp)

    /// What one hit costs the outfit in use. Needs no scene.
    static int getDamageValue(DamageType damageType);
    /// False when something absorbed the hit.
    static bool Damaged(DamageType damageType) { return Damaged(getDamageValue(damageType), damageType); }
    static bool Damaged(int incomingDamage, DamageType damageType);
    static void setLife(int newTotal);
    /// Makes it invincible, and blinking, for a few beats.
    static void Invincible();
    static void Graze();
    /// One healing step of Zadadu's burst, or with `dark` of Hitori's.
    static void healTick(bool dark = false);

    // Bursts

    /// Fires a burst, or switches off one that can be. False when nothing happened.
    static bool BurstActivate();
    static void forceBurstCount(int num);
    /// Gives one back unless one is held.
    static void regainBurst();
    /// Whether a note at that song time comes before the end of the window, or of the character burst.
    static bool InBurstWindow(float noteTime, bool ofCharacterBurst);
    /// Picks the bar's ready label again. Does nothing outside a battle.
    static void initBurstSprite();
    /// Takes on the look of another outfit in mid-battle.
    static void handleSwap();
    /// It is inside the zone of Sera's burst.
    static bool inZone();
    /// Adds a perfect hit inside Sera's zone to her explosion, with its sparks.
    static void ChargeSeraZone();
    /// A bullet or a laser has touched Novi's fire.
    static void NoviAbsorb();

    // Beams, messages and sounds

    /// `laserOffset` bows the beam sideways, in hundredths of a unit. A `preheat` beam is invisible.
    static void ShootLaser(float laserOffset, float thiccness, bool preheat = false);
    static void SlashLaser(float angle, float thiccness);
    static void ShowCountdown(int beat);
    static void ShowOverflow(Star verseStar);
    /// The count-in's tick.
    static void PlaySound();
    static void playHitsound();
    /// For a hit that is known in advance: its sound starts to the sample, `seconds` of real time from this frame on.
    static void PlayHitsoundAfter(float seconds);
    static const AudioClip& damagedSFX();

    /// Before the play screen, which overrides some of what a battle starts with, and judges by where the avatar is.
    int Order() const override { return -20; }

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    static void ResetState();
    void ReadPauseButton() const;
    void Move();
    void TrackPetting();

    static bool IsImmuneTo(DamageType type);
    static bool BurstAbsorbs(DamageType type);
    static void TakeHit(int damage, DamageType type);
    static void Fall(DamageType type);
    Routine Blink();

    Ref<AvatarFigure> figure;
    Ref<AvatarSounds> sounds;
    Ref<Steering> steering;
    Ref<HitCircle> hitCircle;
    Ref<TrailHitboxes> trail;
    Ref<DockIndicator> dockIndicator;
    Ref<BurstDirector> bursts;
    Ref<BeamPool> beams;
    Ref<HealthBar> playerHealthbar;
    Ref<BurstBar> playerBurstbar;
    Ref<MessageSlot> messages;

    Cooldown grazeCooldown{0.1f};
    /// When it came to rest on the boss's head.
    std::optional<float> pettingStart;
};

}  // namespace vf
