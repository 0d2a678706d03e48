/*
 * Two independent decorations: one picks a sprite once at start, the other follows the song's beat
 * in every frame.
 */
#include "avatar/overlays/decorations.h"

#include <algorithm>

#include "core/state/game_state.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"

namespace vf {
namespace {

constexpr float kDuckedShare = 0.85f;
constexpr float kRegrowthPerSecond = 1.1f;

}  // namespace

void DifficultySprite::Describe(Schema<DifficultySprite>& s) { s.Field("sprites", &DifficultySprite::sprites); }

void DifficultySprite::OnStart() {
    const auto index = static_cast<size_t>(GameState::CurrentDifficulty);
    // A difficulty without a sprite of its own falls back to the first.
    Get<SpriteRenderer>()->sprite = sprites[index < sprites.size() ? index : 0];
}

void Rotator::Describe(Schema<Rotator>& s) {
    s.Field("rotationSpeed", &Rotator::rotationSpeed);
    s.Field("shouldPulse", &Rotator::shouldPulse);
    s.Field("maxScale", &Rotator::maxScale);
}

void Rotator::OnUpdate() {
    Owner().SetLocalRotation(GameState::CurrentBeat * rotationSpeed);
    if (!shouldPulse) return;
    // After being enabled, the first pulse comes at once and later ones a whole beat apart,
    // counted from there.
    if (!nextPulse) nextPulse = GameState::CurrentBeat;
    if (GameState::CurrentBeat >= *nextPulse) {
        *nextPulse += 1;
        Owner().SetLocalScale(kDuckedShare * maxScale);
    } else {
        // With a maxScale of 1, regrowth from 0.85 takes about 0.14 seconds.
        Owner().SetLocalScale(std::min(maxScale, Owner().LocalScale().x + kRegrowthPerSecond * Time::Delta()));
    }
}

}  // namespace vf
