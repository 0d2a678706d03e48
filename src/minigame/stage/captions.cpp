/*
 * Resolves the captions' texts in the locale table and queues each with the beats at which it
 * appears and goes. The texts are looked up while queueing, so a later change of language or
 * difficulty leaves queued lines as they are.
 */
#include "minigame/stage/captions.h"

#include <fmt/core.h>

#include "minigame/stage/play_screen.h"
#include "minigame/stage/stage_clock.h"
#include "platform/base/log.h"
#include "platform/locale/locale.h"

namespace vf {
namespace {

struct Caption {
    std::string_view key;
    float show, hide;
    // Empty where the overload chart uses `key` too.
    std::string_view overloadKey = {};
};

constexpr Caption kCaptions[] = {
    {"warmup", 43, 49},       {"grab", 67, 73},         {"soccer", 91, 97, "soccerex"},
    {"triangles1", 123, 129}, {"hifive", 147, 153},     {"coin", 171, 177},
    {"remember", 217, 224},   {"fishing", 241, 249},    {"minedodge", 337, 345},
    {"drift", 385, 393},      {"drunk", 433, 441},      {"castle", 481, 489},
    {"fog", 561, 569},        {"pieces", 609, 617},     {"goats", 721, 729},
    {"triangles2", 778, 786}, {"victorylap", 826, 834},
};
// Kept out of the table because practice mode leaves it out.
constexpr Caption kEnding{"ending", 882, 898, "endingex"};

void Queue(const Caption& caption) {
    // On overload "soccer" becomes "soccerex", while "grab" has no second key and stays.
    const bool replaced = IsPlaying(Difficulty::OVERLOAD) && !caption.overloadKey.empty();
    PlayScreen::QueueCaption(caption.show, caption.hide, Localize(replaced ? caption.overloadKey : caption.key));
}

}  // namespace

std::string Localize(std::string_view id) {
    if (const std::string key = fmt::format("minigame.{}", id); Locale::Has(key)) return Locale::Text(key);
    Log::Error("{} DICTIONARY MISSING STRING \"{}\"", Locale::IsJapanese() ? "JP" : "ENG", id);
    return "MISSING STRING";
}

void QueueCaptions() {
    for (const Caption& caption : kCaptions) Queue(caption);
    if (GameState::GameMode != "practice") Queue(kEnding);
}

}  // namespace vf
