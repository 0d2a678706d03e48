/*
 * Runs Hakuno's burst, in which a shield covers the docked avatar and two friends fire when it is
 * not shielding. `Begin` sets the entry positions, `Step` changes pose when the shielding state
 * changes, and `End` starts the exit. The moves share one `movement` handle and start from what is
 * on screen, so one can take over from another halfway.
 */
#include "avatar/bursts/hakuno_burst.h"

#include <cmath>

#include "avatar/animate.h"
#include "avatar/loadout.h"
#include "avatar/player.h"
#include "core/state/game_state.h"
#include "platform/render/particle_system.h"
#include "platform/scene/describe.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

constexpr float kMoveBeats = 0.5f;
constexpr float kShieldEntryY = 4.5f;
constexpr float kFriendLean = 20, kFriendSway = 15;  // degrees
constexpr int kSparksPerBullet = 8;
constexpr int kBulletsForTitle = 444;

bool IsRunning() { return Player::characterBurst && loadout::OutfitIsOf("Hakuno"); }

}  // namespace

void HakunoBurst::Describe(Schema<HakunoBurst>& s) {
    s.Base<CharacterBurst>();
    s.Field("shield", &HakunoBurst::shield);
    s.Field("leftFriend", &HakunoBurst::leftFriend);
    s.Field("rightFriend", &HakunoBurst::rightFriend);
    s.Field("heartParticles", &HakunoBurst::heartParticles);
}

// With `Unbeatable` there is no shielding even on the dock, so the friends can fire there too.
bool HakunoBurst::IsShielding() { return IsRunning() && Player::docked && !loadout::HasAbility("Unbeatable"); }
bool HakunoBurst::AreFriendsFiring() { return IsRunning() && !IsShielding() && !loadout::HasAbility("Blaster"); }

void HakunoBurst::Begin() {
    CharacterBurst::Begin();
    shield->Owner().SetActive(true);
    // Comes before `TakePose`, because the move reads its starting point from the scene.
    Place(kShieldEntryY, 0, kDocked.friendsX);
    TakePose();
}

void HakunoBurst::Step() {
    // Acts on a change alone; a restart in each frame would keep the move from finishing.
    if (posedDocked != IsShielding()) TakePose();
    // The left friend swings between 5 and 35 degrees and the right between -35 and -5, at
    // different speeds.
    leftFriend->SetLocalRotation(std::sin(4 * GameState::CurrentTime) * kFriendSway + kFriendLean);
    rightFriend->SetLocalRotation(std::cos(3 * GameState::CurrentTime) * kFriendSway - kFriendLean);
}

// Returns at once; the look stays on until the exit move is done.
void HakunoBurst::End() { movement = Restart(movement, Leave()); }

void HakunoBurst::Swallow() {
    Wardrobe::incrementStat("Haku Nom", 1);
    // The stat is raised first, so the bullet just swallowed counts towards the title.
    if (Wardrobe::checkStat("Haku Nom", kBulletsForTitle)) Wardrobe::unlockTitle("Cat in the Box");
    heartParticles->Emit(kSparksPerBullet);
}

void HakunoBurst::TakePose() {
    posedDocked = IsShielding();
    movement = Restart(movement, MoveTo(posedDocked ? kDocked : kUndocked));
}

Routine HakunoBurst::MoveTo(Pose pose) {
    const float y = shield->Owner().LocalPosition().y, alpha = shield->color.a, x = rightFriend->LocalPosition().x;
    co_await AnimateSeconds(kMoveBeats / GameState::CurrentBPS, [&](float t) {
        // Appears slowly and vanishes quickly: a quarter of the way in, a fade in has covered a
        // sixteenth, while a fade out has lost half.
        const float shown = pose.shielded ? Lerp(alpha, 1.f, t * t) : alpha * (1 - std::sqrt(t));
        Place(Lerp(y, pose.shieldY, t), shown, Lerp(x, pose.friendsX, t));
    });
}

Routine HakunoBurst::Leave() {
    // Switching off has to wait for this move, or the exit would not be seen.
    co_await MoveTo(kLeaving);
    shield->Owner().SetActive(false);
    CharacterBurst::End();
}

void HakunoBurst::Place(float shieldY, float shieldAlpha, float friendsX) {
    shield->Owner().SetLocalPosition(Vec2(shield->Owner().LocalPosition().x, shieldY));
    shield->SetAlpha(shieldAlpha);
    leftFriend->SetLocalPosition(Vec2(-friendsX, 0));
    rightFriend->SetLocalPosition(Vec2(friendsX, 0));
}

}  // namespace vf
