/*
 * Decides whether a burst may fire, then runs two effects side by side: the short window with its
 * pulse, and the longer character burst. `Activate` opens the window and either spends a held
 * burst or switches the running one off. `Step` then advances both and ends them by the beat.
 * `Player` holds the flags and beats that other code reads, while `running` holds the burst object
 * to step and end.
 */
#include "avatar/bursts/burst_director.h"

#include <cmath>
#include <utility>

#include "avatar/body/avatar_sounds.h"
#include "avatar/body/hit_circle.h"
#include "avatar/bursts/hakuno_burst.h"
#include "avatar/bursts/novi_burst.h"
#include "avatar/bursts/sera_burst.h"
#include "avatar/bursts/twin_bursts.h"
#include "avatar/hud/burst_bar.h"
#include "avatar/loadout.h"
#include "avatar/player.h"
#include "core/state/game_state.h"
#include "platform/scene/describe.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

constexpr float kPulseReach = 3.5f;
/// The pulse's picture has this radius at scale 1, and has faded out at the other.
constexpr float kPulsePictureRadius = 4, kPulseFadedRadius = 3.6f;

/// A repeated lesson winds the song back, which must not stretch a burst over the whole verse.
bool WasRewound() { return Player::BeatsSinceBurst() < -1; }

bool CanBeSwitchedOff() {
    return Player::characterBurst && !loadout::HasAbility("Vim") &&
           (loadout::PlaysAs("Hitori") || loadout::HasAbility("Twinheart"));
}

}  // namespace

void BurstDirector::Describe(Schema<BurstDirector>& s) {
    s.Field("grace", &BurstDirector::grace);
    s.Field("novi", &BurstDirector::novi);
    s.Field("blaster", &BurstDirector::blaster);
    s.Field("sera", &BurstDirector::sera);
    s.Field("zadadu", &BurstDirector::zadadu);
    s.Field("hakuno", &BurstDirector::hakuno);
    s.Field("hitori", &BurstDirector::hitori);
    s.Field("plain", &BurstDirector::plain);
    s.Field("hitCircle", &BurstDirector::hitCircle);
    s.Field("burstCircle", &BurstDirector::burstCircle);
    s.Field("bar", &BurstDirector::bar);
    s.Field("sounds", &BurstDirector::sounds);
}

bool BurstDirector::Activate() {
    if (GameState::paused || GameState::gameover || Player::burst) return false;
    // Switching off costs no held burst, so it works with none left, though it opens a new window
    // all the same.
    const bool switchingOff = CanBeSwitchedOff();
    if (!switchingOff && Player::heldBursts < 1) return false;

    Player::burst = true;
    Player::burstbeat = GameState::CurrentBeat;
    Player::burstCharacter = Wardrobe::Character();
    Player::graceAutoBurst = false;
    sounds->Burst();
    if (switchingOff)
        EndCharacterBurst();
    else
        Spend();
    return true;
}

void BurstDirector::Spend() {
    const BurstKind kind = BurstKindInUse();
    const Ref<CharacterBurst> next = BurstOf(kind);
    // The same kind fired again skips `End` and just gets another `Begin`. This has to come before
    // the flag is set below, because ending clears it.
    if (next != running) EndCharacterBurst();

    --Player::heldBursts;
    // Kinds without a length of their own leave the previous value in place.
    Player::charBurstlength = BurstBeats(kind).value_or(Player::charBurstlength);
    // Has to be set before `Begin`: Hakuno's, for one, reads it to choose a pose.
    Player::characterBurst = static_cast<bool>(next);
    running = next;
    if (next) next->Begin();
    bar->ShowFired(kind == BurstKind::SelfDestruct);
}

Ref<CharacterBurst> BurstDirector::BurstOf(BurstKind kind) const {
    switch (kind) {
        case BurstKind::Grace: return grace;
        case BurstKind::Novi: return novi;
        case BurstKind::Blaster: return blaster;
        case BurstKind::Sera: return sera;
        case BurstKind::Zadadu: return zadadu;
        case BurstKind::Hakuno: return hakuno;
        case BurstKind::Hitori: return hitori;
        case BurstKind::Plain: return plain;
        case BurstKind::SelfDestruct: break;
    }
    return {};
}

void BurstDirector::Step() {
    if (Player::burst) StepWindow();
    if (running) StepCharacterBurst();
}

// The hit circle itself swells, and so sweeps away the bullets that it touches. Novi's fire takes its place.
void BurstDirector::StepWindow() {
    const float beats = Player::BeatsSinceBurst();
    // The frame that closes the window still runs the rest, which puts the swell back to 0 and
    // hides the pulse. `Step` does not come here again until the next burst.
    Player::burst = beats <= Player::burstlength && !WasRewound();
    const bool pulsing = Player::burst && !loadout::HasAbility("Novi");
    // A quarter sine grows fast and then settles: halfway through the window the swell is about
    // 2.47 of 3.5.
    const float swell = pulsing ? std::sin(Clamp01(beats / Player::burstlength) * kPi / 2) * kPulseReach : 0;
    hitCircle->SetSwell(swell);

    const float radius = hitCircle->Radius() + swell;
    burstCircle->SetEnabled(pulsing);
    burstCircle->Owner().SetLocalScale(radius / kPulsePictureRadius);
    // Fully opaque up to radius 2.6 and gone at 3.6, which is the base radius of 0.1 plus the full
    // reach.
    burstCircle->SetAlpha(Clamp01(kPulseFadedRadius - radius));
}

void BurstDirector::StepCharacterBurst() {
    // Checked before stepping, so a burst does not act for a character no longer in play.
    if (!loadout::PlaysAs(Player::burstCharacter) || WasRewound()) return EndCharacterBurst();
    running->Step();
    if (running->EndsByTime() && Player::BeatsSinceBurst() > Player::CharacterBurstBeats()) EndCharacterBurst();
}

void BurstDirector::EndCharacterBurst() {
    Player::characterBurst = false;
    // `running` is emptied before `End` is called, so a second call finds nothing to end.
    if (running) std::exchange(running, {})->End();
}

void BurstDirector::DetonateSeraZone() {
    Player::characterBurst = false;
    // Drops the burst without calling its `End`; `Detonate` is called in its place.
    running = {};
    sera->Detonate(true);
}

}  // namespace vf
