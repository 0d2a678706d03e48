#pragma once

#include <vector>

#include "platform/render/sprite_renderer.h"

namespace vf {

/// The avatar's animated picture, in the outfit in use. Its object also has a `Mask`, which cuts the ghost to shape.
class AvatarFigure final : public Component {
public:
    static void Describe(Schema<AvatarFigure>& s);

    /// Which of `count` frames shows after so long, as they play forwards and back.
    static int FrameAt(float seconds, int count);

    void LoadFrames();
    void Animate();
    void SetOpacity(float alpha) { picture->SetAlpha(alpha); }
    /// One frame of turning into a pale silhouette, or back.
    void FadeGhost(bool in);

private:
    Ref<SpriteRenderer> picture, ghostFade;
    std::vector<Sprite> frames;
    float animationTime = 0;
};

}  // namespace vf
