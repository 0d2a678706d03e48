/*
 * Checks that escaped text parses into at most one run, leaving no markup in force, and that any
 * text, wrapped in a box, lays out to a finite size.
 */
#include "platform/text/rich_text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/text/text_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const vf::StyledText escaped = vf::ParseRichText(vf::EscapeRichText(text), {});
    if (escaped.runs.size() > 1) std::abort();

    const vf::TextLayout layout = vf::LayOutText(vf::ParseRichText(text, {}), {.box = {120, 60}, .wrap = true});
    if (!std::isfinite(layout.size.x) || !std::isfinite(layout.size.y)) std::abort();
    return 0;
}
