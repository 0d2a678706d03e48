/*
 * Parses a banner's text into a sprite, a position and a scale, and applies them to an image.
 */
#include "progress/widgets/song_banner.h"

#include "core/chart/chart_text.h"
#include "platform/base/strings.h"
#include "platform/ui/image.h"

namespace vf {

SongBanner::SongBanner(std::string_view text) {
    const auto fields = Split(text, ',');
    sprite = Sprite::Find(fields.front());
    size_t field = 0;
    // The index moves before each read, to skip the sprite's name. "boss,40" sets x to 40 and
    // leaves y at 0 and the scale at 1.
    for (float* number : {&position.x, &position.y, &scale})
        if (++field < fields.size()) *number = static_cast<float>(ParseChartDecimal(fields[field]).value_or(*number));
}

void SongBanner::ShowOn(Image& image) const {
    image.sprite = sprite;
    image.Owner().SetActive(static_cast<bool>(sprite));
    image.Owner().SetLocalPosition(position);
    image.Owner().SetLocalScale(scale);
}

}  // namespace vf
