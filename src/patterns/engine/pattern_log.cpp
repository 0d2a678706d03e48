/*
 * Keeps a song's patterns from flooding the engine log: script lines spend a byte budget, repeated
 * reports are only counted, and the destructor writes the totals.
 */
#include "patterns/engine/pattern_log.h"

#include <algorithm>

#include <fmt/core.h>

namespace vf {
namespace {

// A view into the caller's text, so it copies nothing and must not outlive it.
std::string_view Shortened(std::string_view text) { return text.substr(0, PatternLog::kLongestLine); }

}  // namespace

PatternLog::~PatternLog() {
    // A kind that came once has already been written in full, so only repeats are summed up.
    for (const Kind& kind : kinds)
        if (kind.times > 1) Log::Write(kind.level, fmt::format("{} times in all: {}", kind.times, kind.first));
    if (linesLeftOut > 0)
        Log::Info("The pattern script wrote {} more lines, which were left out of the log", linesLeftOut);
}

void PatternLog::Write(std::string_view text) {
    text = Shortened(text);
    if (bytesWritten + text.size() > kMostBytes) {
        if (linesLeftOut++ == 0)
            Log::Info("The pattern script has written {} KB to the log, and its further lines are only counted",
                      bytesWritten >> 10);
        return;
    }
    bytesWritten += text.size();
    Log::Write(Log::Level::Info, text);
}

void PatternLog::Report(Log::Level level, std::string_view kind, std::string_view text) {
    const auto known = std::ranges::find(kinds, kind, &Kind::name);
    if (known != kinds.end()) {
        // The new text is dropped; the summary quotes the first.
        ++known->times;
        return;
    }
    kinds.push_back({std::string(kind), std::string(Shortened(text)), level, 1});
    Log::Write(level, kinds.back().first);
}

}  // namespace vf
