/*
 * Parses a hex colour in one pass over its channels; alpha stays 1 when the text leaves it out.
 */
#include "platform/base/color.h"

#include <array>
#include <charconv>

namespace vf {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    // Five characters count as two-digit channels and then fail the length check.
    const size_t digits = text.size() > 4 ? 2 : 1;
    if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;

    std::array<float, 4> channels{1, 1, 1, 1};
    for (size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned level = 0;
        // The end pointer exposes a half-read pair such as "1g".
        if (std::from_chars(first, first + digits, level, 16).ptr != first + digits) return std::nullopt;
        channels[i] = static_cast<float>(level) / (digits == 2 ? 255.f : 15.f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace vf
