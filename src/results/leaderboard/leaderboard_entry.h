#pragma once

#include <string>

#include "menus/profile/title_display.h"
#include "results/leaderboard/board_line.h"

namespace vf {

/// Another player's title plate, which is shown in full whether or not this player owns the title.
class LeaderboardTitleDisplay final : public TitleDisplay {
public:
    static void Describe(Schema<LeaderboardTitleDisplay>& s);

    void SetTitle(std::string title);
    void updateVisuals() override { DrawPlate(titleName, 1); }
};

/// One row of the leaderboard: with a title plate on the main board, with a style on the arcade board.
class LeaderboardEntry final : public Component {
public:
    static void Describe(Schema<LeaderboardEntry>& s);

    void SetRank(int place);
    /// Shows `line`.
    void Refresh();

    BoardLine line;

private:
    Ref<Label> playerNameText, scoreText, rankText, styleText;
    Ref<LeaderboardTitleDisplay> titleDisplay;
    int rank = 0;
};

}  // namespace vf
