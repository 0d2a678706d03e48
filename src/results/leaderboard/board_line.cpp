#include "results/leaderboard/board_line.h"

#include <span>
#include <vector>

#include "platform/base/numbers.h"
#include "platform/base/strings.h"

namespace vf {
namespace {

/// The columns after the name: title, score, overflow, tp and grade; or score, grade and style.
constexpr size_t kMainColumns = 5, kArcadeColumns = 3;
constexpr int kUnnamedStyle = 1;

}  // namespace

std::optional<BoardLine> ParseBoardLine(std::string_view line, bool isBX) {
    const std::vector<std::string_view> fields = Split(line, ',');
    const size_t count = isBX ? kArcadeColumns : kMainColumns;
    if (fields.size() <= count) return std::nullopt;

    const auto columns = std::span(fields).last(count);
    BoardLine parsed{.playerName = std::string(line.data(), columns.front().data() - 1)};
    parsed.score = ParseInt(columns[isBX ? 0 : 1]).value_or(0);
    if (isBX) {
        parsed.style = ParseInt(columns.back()).value_or(kUnnamedStyle);
    } else {
        parsed.title = columns.front();
    }
    return parsed;
}

}  // namespace vf
