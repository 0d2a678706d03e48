#pragma once

#include <vector>

#include "minigame/actors/chara.h"
#include "minigame/rules/platformer_body.h"
#include "platform/audio/audio_clip.h"

namespace vf {

/// The side-view character: its object stands on the level, and carries the picture.
class Platformer final : public Component {
public:
    static void Describe(Schema<Platformer>& s);

    /// Takes its platforms and its starting place from `level`.
    void Enter(const Object& level);
    /// One frame's step.
    void PlatformerControls(const Lanes& lanes);
    void PlatformerJump(float speed);
    void PlatformerKnockback(float speed) { body.Knockback(speed); }

    /// Where it is aimed at and shot, and where it touches things.
    Vec2 Chest() const { return body.position + Vec2(0, 0.6f); }
    Vec2 Waist() const { return body.position + Vec2(0, 0.5f); }

    PlatformerBody body;
    Ref<Chara> chara;

private:
    void Animate(const Lanes& lanes);
    void Place();
    void Squash(Vec2 scale, float seconds);

    Ref<Object> shadow;
    AudioClip jumpSFX;
    std::vector<Ledge> walls;
    TweenHandle squash;
};

}  // namespace vf
