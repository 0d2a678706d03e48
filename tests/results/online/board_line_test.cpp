/*
 * Checks how a leaderboard line is split into its columns.
 */
#include "results/leaderboard/board_line.h"

#include <gtest/gtest.h>

namespace vf {
namespace {

// Counting from the right lets a name keep its commas: after "Title,many,1,1,0" is taken, "a,9,b,"
// remains. An unreadable score becomes 0, an unreadable last BX column 1, and too few columns give
// nullopt.
TEST(BoardLine, TakesItsColumnsFromTheRight) {
    const struct {
        std::string_view line;
        bool isBX;
        std::optional<BoardLine> parsed;
    } cases[] = {
        {"Ann,Star Chaser,42,1.2,99.5,3000", false, BoardLine{"Ann", 42, "Star Chaser"}},
        {"a,9,b,,Title,many,1,1,0", false, BoardLine{"a,9,b,", 0, "Title"}},
        {",,5,1,1,0", false, BoardLine{"", 5, ""}},
        {"Bo, Jr.,7,5,12", true, BoardLine{"Bo, Jr.", 7, "", 12}},
        {"Bo,7,5,?", true, BoardLine{"Bo", 7, "", 1}},
        {"Ann,Title,42,1.2,99.5", false, std::nullopt},
        {"Bo,7,5", true, std::nullopt},
        {"", true, std::nullopt},
    };
    for (const auto& [line, isBX, parsed] : cases) EXPECT_EQ(ParseBoardLine(line, isBX), parsed) << line;
}

}  // namespace
}  // namespace vf
