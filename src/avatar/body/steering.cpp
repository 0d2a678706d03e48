/*
 * Turns touches into the avatar's movement: a finger sets the target, `Follow` chases it, and
 * `Glide` returns to the dock after release. `BeginFrame` comes first in a frame, since it counts
 * down the release delay that the later steps read. Then come `ReadFingers` and `Move`, or
 * `WaitOutPause` instead of both. The finger and the glide flags live in `Player`, while the
 * target and the timers are kept here.
 */
#include "avatar/body/steering.h"

#include <algorithm>

#include "avatar/loadout.h"
#include "avatar/player.h"
#include "core/state/game_state.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"

namespace vf {
namespace {

constexpr float kMaxSpeed = 30;  // world units a second
constexpr float kMaxX = 2.6f;
constexpr float kGlideSeconds = 0.1f;
constexpr int kReleaseDelayFrames = 2;

bool IsInBand(const Touch& touch) { return touch.position.y >= GameState::BarLine(); }

bool LandsInBand(const Touch& touch) { return touch.phase == TouchPhase::Began && IsInBand(touch); }

/// Novi stands in her fire.
bool IsRooted() { return Player::characterBurst && loadout::HasAbility("Novi"); }

}  // namespace

float Steering::MaxStep() { return kMaxSpeed * Time::Delta(); }

void Steering::OnWake() { dockPos = targetPos = Owner().LocalPosition(); }

void Steering::BeginFrame() {
    Player::lastFrameMTS = Player::movingToStart;
    // `Release` sets the delay to 2 after this has run, so the flag goes up two frames later,
    // unless the glide has ended by then.
    if (phantomTeleporting > 0 && --phantomTeleporting == 0) Player::movingToStart = true;
}

void Steering::WaitOutPause() {
    snappedToFinger = false;
    if (!GameState::unpausing) return ArmGlide();
    for (const Touch& touch : Input::Touches()) {
        // Accepts a finger that already rests in the band, whereas `ReadFingers` wants one that
        // has just landed.
        if (!Player::moveId && IsInBand(touch)) Grab(touch.id);
        if (Player::moveId == touch.id && (touch.IsOver() || !IsInBand(touch))) ArmGlide();
    }
}

void Steering::ReadFingers() {
    if (GameState::GatesClosed) return Release();
    bool held = false;
    for (const Touch& touch : Input::Touches()) {
        // There is no `continue` after a grab, so the new finger also aims in this pass. A second
        // finger landing in the same frame then fires a burst.
        if (!Player::moveId && LandsInBand(touch)) Grab(touch.id);
        if (!Player::moveId) continue;
        Player::docked = false;
        if (touch.id == *Player::moveId) {
            // Also runs for a finger that is just lifting, so the target ends up where it left the
            // screen.
            Aim(touch.position);
            held = !touch.IsOver();
        } else if (LandsInBand(touch)) {
            Player::BurstActivate();
        }
    }
    // Covers a finger that is over and one that is no longer listed.
    if (!held) Release();
}

void Steering::Grab(int finger) {
    Player::moveId = finger;
    if (GameState::DashRegrab) Player::movingToStart = false;
    Player::lastFrameMTS = false;
}

// A mirrored camera mirrors the steering with it.
void Steering::Aim(Vec2 pixel) {
    // Height is limited in pixels before the conversion, and width in world units after it.
    pixel.y = std::clamp(pixel.y, GameState::bottomTouchArea, GameState::topTouchArea);
    targetPos = Camera::Main()->ScreenToWorld(pixel);
    targetPos.x = std::clamp(targetPos.x, -kMaxX, kMaxX);
}

void Steering::Release() {
    if (!Player::moveId) return;
    Player::moveId.reset();
    // A glide under way keeps its elapsed time instead of starting over.
    if (Player::movingToStart || phantomTeleporting > 0) return;
    currentTweenTime = 0;
    // An avatar that has caught up needs no delay, since it makes no jump to the target.
    if (snappedToFinger || IsRooted())
        Player::movingToStart = true;
    else
        phantomTeleporting = kReleaseDelayFrames;
}

void Steering::ArmGlide() {
    Player::moveId.reset();
    // This runs on each paused frame, so the timer is cleared just once, when the glide is first
    // armed.
    if (!Player::movingToStart) currentTweenTime = 0;
    Player::movingToStart = true;
}

bool Steering::IsHeadingHome() const { return !IsRooted() && (Player::movingToStart || phantomTeleporting > 0); }

void Steering::Move() {
    if (IsRooted())
        snappedToFinger = false;
    else if (IsHeadingHome())
        Glide();
    else if (Player::moveId)
        Follow();
}

void Steering::Glide() {
    snappedToFinger = false;
    currentTweenTime += Time::Delta();
    // Starts from the target, not from where the avatar is, so a flick first carries it towards
    // the lifting point. At 60 frames a second the first step covers a sixth of the way.
    if (currentTweenTime < kGlideSeconds)
        return Owner().SetLocalPosition(Lerp(targetPos, dockPos, currentTweenTime / kGlideSeconds));

    targetPos = dockPos;
    Owner().SetLocalPosition(dockPos);
    phantomTeleporting = 0;
    Player::movingToStart = false;
    Player::docked = true;
}

void Steering::Follow() {
    // Before the snap a step is at most 0.5 units at 60 frames a second.
    const Vec2 next = snappedToFinger ? targetPos : MoveTowards(Vec2(Owner().LocalPosition()), targetPos, MaxStep());
    Owner().SetLocalPosition(next);
    snappedToFinger = next == targetPos;
}

Vec2 Steering::SweptFrom(Vec2 lastPosition) const {
    return (phantomTeleporting == kReleaseDelayFrames ? targetPos : Vec2(Owner().LocalPosition())) - lastPosition;
}

}  // namespace vf
