#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vf {

/// What the leaderboard shows of one line of a reply.
struct BoardLine {
    static constexpr int kNoStyle = -1;

    std::string playerName;
    int score = 0;
    std::string title;     ///< On the main board only.
    int style = kNoStyle;  ///< On the arcade board only.

    bool operator==(const BoardLine&) const = default;
};

/// Nothing for a line that lacks columns. A name may hold commas.
std::optional<BoardLine> ParseBoardLine(std::string_view line, bool isBX);

}  // namespace vf
