#pragma once

#include <vector>

#include "platform/render/sprite_renderer.h"

namespace vf {

/// A copy of a picture that has been replaced, on its way out.
struct FadeObject {
    Ref<Object> fadeObj;
    float fadeTime = 0;
    float curFadeTime = 0;
};

/// Changes the sprite of a `SpriteRenderer` or an `Image` by fading a copy of the old one out over the new.
class CrossFade {
public:
    /// Call it just before `picture` gets its new sprite. With `doubleFade` the new one fades in meanwhile.
    void LeaveCopy(SpriteRenderer& picture, bool doubleFade);
    /// Once a frame.
    void Step(SpriteRenderer& picture, bool doubleFade);

    /// Oldest first.
    std::vector<FadeObject> fadeObjects;
};

}  // namespace vf
