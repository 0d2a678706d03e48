#pragma once

#include <string>
#include <string_view>

namespace vf {

/// A text of the locale table "minigame". An unknown `id` is logged and gives "MISSING STRING".
std::string Localize(std::string_view id);

/// Queues the lines that announce the sections on the play screen's question text.
void QueueCaptions();

}  // namespace vf
