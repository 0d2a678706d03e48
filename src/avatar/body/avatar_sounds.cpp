/*
 * Plays the avatar's clips as one-shots. Most go through `Play`, which applies the SFX gain, while
 * note hits bypass it and use the hit gain. Two time stamps, one for ticks and one for hits, hold
 * back sounds that follow too closely.
 */
#include "avatar/body/avatar_sounds.h"

#include <algorithm>

#include "avatar/loadout.h"
#include "core/state/game_state.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"

namespace vf {
namespace {

constexpr float kFirstTickBeat = -7;
constexpr float kBeatsBetweenTicks = 0.25f;
constexpr float kHitRecoverySeconds = 0.1f;

}  // namespace

void AvatarSounds::Describe(Schema<AvatarSounds>& s) {
    s.Field("countdownAudio", &AvatarSounds::countdownAudio);
    s.Field("laserAudio", &AvatarSounds::laserAudio);
    s.Field("clickSFX", &AvatarSounds::clickSFX);
    s.Field("burstAudio", &AvatarSounds::burstAudio);
    s.Field("explosionAudio", &AvatarSounds::explosionAudio);
    s.Field("damagedAudio", &AvatarSounds::damagedAudio);
    s.Field("damagedAudioDivine", &AvatarSounds::damagedAudioDivine);
    s.Field("gameOverAudioDivine", &AvatarSounds::gameOverAudioDivine);
}

void AvatarSounds::CountIn() {
    if (GameState::CurrentBeat < kFirstTickBeat) return;
    // A quarter beat in seconds, so 0.125 at 2 beats a second.
    if (Time::Now() - lastSnap < kBeatsBetweenTicks / GameState::CurrentBPS) return;
    lastSnap = Time::Now();
    Play(countdownAudio);
}

void AvatarSounds::NoteHit(float after) {
    const float at = Time::Now() + after;
    // Measured at the moment of sounding, not of the call. A second note at the same moment gets
    // 0, and one 0.05 seconds later gets half.
    const float recovered = std::clamp((at - lastHitsound) / kHitRecoverySeconds, 0.f, 1.f);
    // A softened hit leaves the stamp alone, or a fast run would keep putting off its own
    // recovery. Hits at 0, 0.05 and 0.12 seconds get 1, 0.5 and 1.
    if (recovered == 1) lastHitsound = at;
    const float gain = GameState::HitGain() * recovered;
    if (after > 0)
        Get<AudioSource>()->PlayOneShotAfter(after, laserAudio, gain);
    else
        Get<AudioSource>()->PlayOneShot(laserAudio, gain);
}

void AvatarSounds::GameOver() const {
    if (loadout::HasAbility("Divinity")) Play(gameOverAudioDivine);
}

const AudioClip& AvatarSounds::DamageClip() const {
    return loadout::HasAbility("Divinity") ? damagedAudioDivine : damagedAudio;
}

void AvatarSounds::Play(const AudioClip& clip, float gain) const {
    Get<AudioSource>()->PlayOneShot(clip, GameState::SFXGain() * gain);
}

}  // namespace vf
