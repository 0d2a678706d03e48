#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/ref.h"

namespace vf {

class Image;

/// The chosen header banner and the icon of the chosen rating, as the top bar and the profile popup show them.
struct ProfilePictures {
    void Show() const;

    Ref<Image> headerImage, hzImage;
    /// By header id.
    Frames headerSprites;
    Sprite hzSprite, uraSprite;
};

}  // namespace vf
