#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/log.h"

namespace vf {

/// What one song's patterns write to the engine log: their script's own lines, and the engine's warnings and errors
/// about them. A script that writes in every frame would otherwise fill the disk and slow the game, so its lines stop
/// at a budget, and an error or warning that comes again is written once and counted.
class PatternLog {
public:
    static constexpr size_t kMostBytes = 256 << 10, kLongestLine = 1000;

    PatternLog() = default;
    PatternLog(const PatternLog&) = delete;
    /// Writes how often each repeated report came, and how many lines were left out.
    ~PatternLog();

    /// A line of the script's own, while the budget lasts.
    void Write(std::string_view text);
    /// An error or warning, written the first time that its kind comes up.
    void Report(Log::Level level, std::string_view kind, std::string_view text);

private:
    struct Kind {
        std::string name, first;
        Log::Level level;
        long times;
    };

    /// In the order they first came, which the summary keeps.
    std::vector<Kind> kinds;
    size_t bytesWritten = 0;
    long linesLeftOut = 0;
};

}  // namespace vf
