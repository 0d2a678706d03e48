#pragma once

#include <vector>

#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace vf {

/// A range of a sprite's frames.
struct Anim {
    int firstFrame = 0;
    int lastFrame = -1;  ///< Negative for the end of the list.
    bool animate = true;

    bool operator==(const Anim&) const = default;
};

/// A sprite that steps through its frames in music time, and can pulse and wobble.
class Mawaru_Sprite : public SpriteRenderer {
public:
    static void Describe(Schema<Mawaru_Sprite>& s);

    /// Shows a frame; one past the end means the first of the running range.
    void SetState(int frame);
    /// Starts `anim`, `skip` frames in, unless it is running already.
    void SetAnim(const Anim& anim, int skip = 0);
    void ShuffleFrames();

    void Hide() { SetEnabled(false); }
    void Unhide() { SetEnabled(true); }

    /// Jumps to `start` times its size and goes to `end` times it.
    void Pulse(float seconds, float start = 1.2f, float end = 1, Ease ease = Ease::OutCubic);
    /// Is squashed by `strength` and springs back.
    void Jounce(float seconds, float strength = 0.3f, Ease ease = Ease::OutBack);

    Frames frames;
    float frameDelay = 0.1f;          ///< Seconds of music time.
    std::vector<float> frameTimings;  ///< When there is one for each frame, they stand in for `frameDelay`.
    bool animate = true, loop = true;
    float baseScale = 1;  ///< What a pulse or a jounce returns to.

protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    void ShowFrame();
    void Spring(Vec2 from, float to, float seconds, Ease ease);

    Anim curAnim;
    int curFrame = 0;
    float frameTime = 0;
    TweenHandle pulseTween;
};

}  // namespace vf
