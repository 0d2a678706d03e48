#pragma once

#include <string_view>

#include "platform/base/math.h"
#include "platform/render/sprite.h"

namespace vf {

class Image;

/// The picture of a song's boss, and where it sits in its window.
struct SongBanner {
    /// Reads "sprite,x,y,scale". What is missing or unreadable keeps its default.
    explicit SongBanner(std::string_view text);

    /// Hides the image when there is no picture.
    void ShowOn(Image& image) const;

    Sprite sprite;
    Vec2 position{0};
    float scale = 1;
};

}  // namespace vf
