/*
 * Runs the avatar's frame and forwards static calls to its parts through `instance`. OnWake sets
 * that reference and the position, and OnStart resets the battle state and then prepares the parts
 * that display it. Each frame handles bursts and the pause button first, and then, unless paused,
 * moves the avatar before anything reads its new position. The battle state is static, so it
 * outlives the scene and has to be reset for each battle.
 */
#include "avatar/player.h"

#include <string_view>
#include <utility>

#include "avatar/beams/beam_pool.h"
#include "avatar/body/avatar_figure.h"
#include "avatar/body/avatar_sounds.h"
#include "avatar/body/dock_indicator.h"
#include "avatar/body/hit_circle.h"
#include "avatar/body/steering.h"
#include "avatar/body/trail_hitboxes.h"
#include "avatar/bursts/burst_director.h"
#include "avatar/bursts/novi_burst.h"
#include "avatar/bursts/sera_burst.h"
#include "avatar/hud/burst_bar.h"
#include "avatar/hud/health_bar.h"
#include "avatar/hud/message_slot.h"
#include "avatar/loadout.h"
#include "core/chart/sync_manager.h"
#include "core/state/game_state.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

constexpr Rect kPettingArea{{-1.5f, 8}, {1.5f, 9.3f}};
constexpr float kPettingSeconds = 7.4f;
/// The songs whose boss can be petted, and the title for doing so.
constexpr std::pair<std::string_view, std::string_view> kPettingTitles[] = {{"whatcat", "Catto Petter"},
                                                                            {"parhelion", "Doggo Petter"}};

// Points on the edge count as outside.
bool IsStrictlyInside(const Rect& area, Vec2 p) {
    return p.x > area.min.x && p.x < area.max.x && p.y > area.min.y && p.y < area.max.y;
}

}  // namespace

void Player::OnWake() {
    instance = this;
    // Both start equal, so the first frame's movement is measured from the real starting place and
    // not from zero.
    playerPos = lastPlayerPos = Owner().LocalPosition();
}

// The settings and the wardrobe are loaded as the scene wakes, so whatever depends on them waits until now.
void Player::OnStart() {
    // This comes first because the bars below are drawn from the values it sets.
    ResetState();
    beams->Fill();
    figure->LoadFrames();
    hitCircle->Reset();
    dockIndicator->DrawCircle(hitCircle->RestingRadius());
    playerHealthbar->Slide(life, life);
    playerBurstbar->PickReadyLabel();
    playerBurstbar->ShowAtOnce();
}

void Player::ResetState() {
    life = maxLife;
    invincible = GameState::invuln;
    deathDefied = verseDamage = missDenied = jammed = false;

    moveId.reset();
    docked = true;
    movingToStart = lastFrameMTS = false;

    heldBursts = 1;
    burst = characterBurst = graceAutoBurst = false;
    charBurstlength = kUsualBurstBeats;
    accumulatedDamage = 0;
    // The charges towards Novi's burst and Blaster's strong hit carry over from battle to battle.
}

void Player::OnUpdate() {
    if (heldBursts >= 1 && loadout::HasAbility("Vim")) BurstActivate();
    playerBurstbar->StepRecharge();
    steering->BeginFrame();
    figure->Animate();
    // The button is read before the test for a pause, so a pause that takes hold in this call
    // already keeps the avatar still in this frame.
    ReadPauseButton();
    if (GameState::paused) return steering->WaitOutPause();

    // Everything after this uses the new playerPos; the dock line would trail a frame behind if
    // drawn earlier.
    Move();
    TrackPetting();
    hitCircle->Step();
    dockIndicator->DrawLine(playerPos, hitCircle->RestingRadius());
    if (const std::optional<float> pulse = hitCircle->Pulse()) playerHealthbar->Pulse(*pulse);
    bursts->Step();
}

void Player::ReadPauseButton() const {
    const auto onButton = [](const Touch& touch) {
        // Only a touch that began in this frame counts, so a steering finger that slides over the
        // button does not pause.
        return touch.phase == TouchPhase::Began &&
               Physics::AtPoint(Camera::Main()->ScreenToWorld(touch.position), "Pause");
    };
    // PauseScreen resumes through the same GameState::Pause, so without this test an Escape
    // pressed during a pause would reach that call from both places.
    if (GameState::paused || GameState::GatesClosed) return;
    // Escape is the pause button of a desk.
    if (!Input::WasPressed(Key::Escape) && std::ranges::none_of(Input::Touches(), onButton)) return;
    sounds->Click();
    GameState::Pause();
}

void Player::Move() {
    steering->ReadFingers();
    steering->Move();
    figure->FadeGhost(steering->IsHeadingHome());
    // Steering has already moved the object, so this shifts the old position into lastPlayerPos
    // and stores the new one. The trail then covers the stretch between them.
    lastPlayerPos = std::exchange(playerPos, Owner().LocalPosition());
    trail->Cover(lastPlayerPos, steering->SweptFrom(lastPlayerPos));
}

void Player::TrackPetting() {
    // Leaving the area for a single frame discards the time gathered; the 7.4 seconds have to be
    // unbroken.
    if (!IsStrictlyInside(kPettingArea, playerPos)) return pettingStart.reset();
    if (!pettingStart) pettingStart = Time::Now();
    if (Time::Now() <= *pettingStart + kPettingSeconds) return;
    for (const auto& [song, title] : kPettingTitles)
        if (GameState::IsSong(song)) Wardrobe::unlockTitle(title);
}

bool Player::BurstActivate() { return instance->bursts->Activate(); }

void Player::forceBurstCount(int num) {
    heldBursts = num;
    instance->playerBurstbar->ShowAtOnce();
}

void Player::regainBurst() {
    noviCharge = blasterCount = 0;
    instance->playerBurstbar->ForgetRecharge();
    // The charges and the recharge are cleared even when a burst is still held; only the gift and
    // its display are skipped.
    if (heldBursts > 0) return;
    heldBursts = 1;
    instance->playerBurstbar->ShowGain();
}

bool Player::InBurstWindow(float noteTime, bool ofCharacterBurst) {
    const float explosionBeats = loadout::OutfitIsOf("Sera") ? 1 : 0;
    // A burst fired at beat 16 has its window end at beat 18 and a usual character burst at 24, or
    // at 20 when graceAutoBurst halves it. Sera's outfit adds one beat to the character burst for
    // her explosion.
    const float end = burstbeat + (ofCharacterBurst ? CharacterBurstBeats() + explosionBeats : burstlength);
    // The end beat is turned into song time to match noteTime. A note exactly at the end is
    // outside.
    return noteTime < SyncManager::GetTimeAtBeat(*GameState::CurrentChart, end);
}

void Player::initBurstSprite() {
    // Without an avatar there is no bar to update, so this call, unlike its neighbours, checks for
    // one.
    if (instance) instance->playerBurstbar->PickReadyLabel();
}

void Player::handleSwap() {
    instance->figure->LoadFrames();
    initBurstSprite();
}

bool Player::inZone() { return instance->bursts->sera->HoldsAvatar(); }
void Player::ChargeSeraZone() { instance->bursts->sera->Charge(); }
void Player::NoviAbsorb() { instance->bursts->novi->Absorb(); }

void Player::ShootLaser(float laserOffset, float thiccness, bool preheat) {
    instance->beams->Shoot(laserOffset, thiccness, preheat);
}
void Player::SlashLaser(float angle, float thiccness) { instance->beams->Slash(angle, thiccness); }

void Player::ShowCountdown(int beat) { instance->messages->ShowCountdown(beat); }
void Player::ShowOverflow(Star verseStar) { instance->messages->ShowVerseClear(verseStar); }

void Player::PlaySound() { instance->sounds->CountIn(); }
void Player::playHitsound() { instance->sounds->NoteHit(); }
void Player::PlayHitsoundAfter(float seconds) { instance->sounds->NoteHit(seconds); }
const AudioClip& Player::damagedSFX() { return instance->sounds->DamageClip(); }

}  // namespace vf
