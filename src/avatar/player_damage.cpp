/*
 * Takes a hit from first contact to its effect on life, and handles healing and brief
 * invincibility. Damaged asks IsImmuneTo and BurstAbsorbs whether the hit counts, then TakeHit
 * applies the loss and Fall deals with a life below 1. The health bar slides last, once the final
 * value is known. The state is static and shared with the bursts, while sounds, messages and
 * routines go through Player::instance.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "avatar/animate.h"
#include "avatar/body/avatar_figure.h"
#include "avatar/body/avatar_sounds.h"
#include "avatar/bursts/burst_director.h"
#include "avatar/bursts/burst_rules.h"
#include "avatar/bursts/hakuno_burst.h"
#include "avatar/bursts/twin_bursts.h"
#include "avatar/damage_table.h"
#include "avatar/hud/health_bar.h"
#include "avatar/hud/message_slot.h"
#include "avatar/loadout.h"
#include "avatar/player.h"
#include "core/state/game_state.h"
#include "patterns/boss.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

using namespace loadout;

constexpr int kDivinityStepsPerHit = 4;
constexpr float kTpLostPerHit = 4;
constexpr float kInvincibleBeats = 4;

/// The top HP rank cannot be taken from more than 1 life to none.
int AfterLastStand(int damage) {
    // At 3 lives a hit of 5 is cut to 2 and leaves 1. At 1 life the damage passes unchanged, so
    // the next hit can end the run.
    return HpRank() == kTopRank && Player::life >= 2 ? std::min(damage, Player::life - 1) : damage;
}

// Tracks a recovery: 0 becomes 1 when healing starts from a single life, and 1 becomes 2 at full
// life. One large step can do both, because the second test sees the first one's result.
void MarkLifeSupport(int previousLife) {
    if (previousLife == 1 && GameState::lifeSupport == 0) GameState::lifeSupport = 1;
    if (Player::life == Player::maxLife && GameState::lifeSupport == 1) GameState::lifeSupport = 2;
}

}  // namespace

bool Player::Damaged(int incomingDamage, DamageType damageType) {
    // Immunity is tested first because BurstAbsorbs has side effects: it can spend a held burst on
    // a hit that would have done nothing.
    if (IsImmuneTo(damageType) || BurstAbsorbs(damageType)) return false;
    const int damage = AfterLastStand(incomingDamage);
    // This compares the damage left after the last stand, so at the top HP rank with 2 or more
    // lives the burst is kept.
    if (damage >= life && heldBursts >= 1 && HasAbility("Rebirth")) {
        BurstActivate();
        return false;
    }

    const int previousLife = life;
    TakeHit(damage, damageType);
    if (life < 1) Fall(damageType);
    if (GameState::Tutorial && life != maxLife) GameState::LogTutorial();
    GameState::DamageDistort(damageType, life);
    // Fall may have refilled life, so the bar slides to the value after it, not to the one the hit
    // left.
    instance->playerHealthbar->Slide(previousLife, life);
    return true;
}

bool Player::IsImmuneTo(DamageType type) {
    if (burst || GameState::paused || GameState::gameover) return true;
    if (characterBurst && (HasAbility("Blaster") || (HasAbility("Novi") && IsShot(type)))) return true;
    // Gliding and the blink stop ordinary shots only; other kinds of damage still get through.
    return IsOrdinaryShot(type) && (IsGliding() || invincible);
}

// The order is the order of precedence.
bool Player::BurstAbsorbs(DamageType type) {
    BurstDirector& bursts = *instance->bursts;
    if (IsShot(type) && HakunoBurst::IsShielding()) {
        bursts.hakuno->Swallow();
    } else if (heldBursts >= 1 && OutfitIsOf("Grace")) {
        BurstActivate();
        graceAutoBurst = true;
    } else if (characterBurst && HasAbility("Twinheart")) {
        BurstActivate();
    } else if (IsShot(type) && characterBurst && OutfitIsOf("Sera") && inZone()) {
        bursts.DetonateSeraZone();
        Invincible();
    } else {
        return false;
    }
    return true;
}

void Player::TakeHit(int damage, DamageType type) {
    life -= damage;
    verseDamage = true;
    if (HasAbility("Divinity")) Wardrobe::Outfit().DivinityBreak(kDivinityStepsPerHit);
    if (GameState::Boss->Health() > 0) GameState::OGS = false;

    // A missed note costs life and marks the verse as damaged, but brings no blink, message,
    // sound, TP loss or combo break from here.
    if (!IsMissedNote(type) && damage >= 1) {
        if (IsShot(type)) Invincible();
        instance->messages->ShowDamage();
        instance->sounds->Damage();
        GameState::TP() -= kTpLostPerHit;
        ++GameState::DanmakuHits;
        GameState::BreakCombo();
    }
    if (characterBurst && PlaysAs("Zadadu") && !HasAbility("Vim")) instance->bursts->EndCharacterBurst();
}

void Player::Fall(DamageType type) {
    // Practice and angel mode come first, so they refill life without using up Defiance, which
    // works once until ResetState clears deathDefied.
    if (GameState::IsPractising() || GameState::IsAngelMode()) {
        life = maxLife;
    } else if (HasAbility("Defiance") && !deathDefied) {
        life = maxLife;
        deathDefied = true;
    } else if (GameState::Tutorial) {
        life = maxLife;
        GameState::DamageDistort(type, life);
        GameState::ShowTutorial();
    } else {
        // Player::OnUpdate stops short of moving while paused, and gameover brings up
        // GameOverHandler's overlay and keeps PauseScreen's away.
        GameState::paused = GameState::gameover = true;
        instance->sounds->GameOver();
    }
}

// The exchange stores the new life and yields the old one for the slide. Nothing is clamped and
// Fall is not called, so callers keep the value in range.
void Player::setLife(int newTotal) { instance->playerHealthbar->Slide(std::exchange(life, newTotal), newTotal); }

// A newer blink runs beside an older one rather than starting over, so a second hit in the blink of the first is
// protected only until that first blink ends: the first blink to end clears the protection.
void Player::Invincible() {
    invincible = true;
    instance->Start(instance->Blink());
}

Routine Player::Blink() {
    const float share = GameState::IsChallenge("Inversion") ? 0.5f : 1;
    const float blinks = kInvincibleBeats / share;
    // At 2 beats a second the 4 beats last 2 seconds with 4 dips; under "Inversion" it is 1 second
    // with 8. The number of blinks is whole, so the cosine gives full opacity at both ends, and
    // the Lerp keeps at least 0.1 in between.
    co_await AnimateSeconds(kInvincibleBeats / GameState::CurrentBPS * share, [this, blinks](float progress) {
        figure->SetOpacity(Lerp(0.1f, 1.f, std::abs(std::cos(progress * blinks * kPi))));
    });
    invincible = false;
}

void Player::Graze() {
    // The cooldown is tried first, so a graze outside a character burst starts it too.
    if (!instance->grazeCooldown.TryStart() || !characterBurst) return;
    if (PlaysAs("Zadadu"))
        healTick(false);
    else if (PlaysAs("Hitori") && HasSpcTalent())
        healTick(true);
}

void Player::healTick(bool dark) {
    if (invincible || IsGliding()) return;
    // Kept before setLife overwrites it, since MarkLifeSupport needs to know whether healing began
    // at 1.
    const int previousLife = life;
    setLife(std::min(life + HealPerTick(), maxLife));
    MarkLifeSupport(previousLife);
    // The cast gives both branches the common base type, so the choice yields a reference to the
    // burst itself.
    TwinBurst& twin = dark ? static_cast<TwinBurst&>(*instance->bursts->hitori) : *instance->bursts->zadadu;
    twin.ShowHealing();
}

}  // namespace vf
