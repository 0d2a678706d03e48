/*
 * Passes each input to four readers of link text, the last under three mode prefixes; results are
 * ignored, so only a crash or an escaping exception counts.
 */
#include <cstddef>
#include <cstdint>

#include "platform/assets/product_settings.h"
#include "progress/links/payloads.h"
#include "progress/links/shrimp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vf;
    const std::string text(data, data + size);
    ProductSettings::Set("arcade_link_key", "0123456789abcdef");
    Shrimp::de(text, "fedcba9876543210");
    ReadArcadeTime(text);
    ReadEventDate(text);
    for (const char* mode : {"", "freeplay;", "course;"}) ReadArcadeScores(mode + text);
    return 0;
}
