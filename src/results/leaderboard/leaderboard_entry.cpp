/*
 * Fills one row of the leaderboard from a parsed `BoardLine`. Whoever owns the row sets `line` and
 * then calls `Refresh`, which copies the values into the labels and decides by `style` which half
 * of the row is seen. The rank is set apart from this through `SetRank`, as it belongs to the
 * row's place and not to the reply.
 */
#include "results/leaderboard/leaderboard_entry.h"

#include <utility>

#include "platform/base/numbers.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "results/leaderboard/arcade_songs.h"

namespace vf {

void LeaderboardTitleDisplay::Describe(Schema<LeaderboardTitleDisplay>& s) {
    s.Base<TitleDisplay>();
    s.Operation("SetTitle", &LeaderboardTitleDisplay::SetTitle);
}

void LeaderboardTitleDisplay::SetTitle(std::string title) {
    titleName = std::move(title);
    updateVisuals();
}

void LeaderboardEntry::Describe(Schema<LeaderboardEntry>& s) {
    s.Field("playerNameText", &LeaderboardEntry::playerNameText);
    s.Field("scoreText", &LeaderboardEntry::scoreText);
    s.Field("rankText", &LeaderboardEntry::rankText);
    s.Field("styleText", &LeaderboardEntry::styleText);
    s.Field("titleDisplay", &LeaderboardEntry::titleDisplay);
    s.Field("rank", &LeaderboardEntry::rank);
    s.Field("playerName", &LeaderboardEntry::line, &BoardLine::playerName);
    s.Field("score", &LeaderboardEntry::line, &BoardLine::score);
    s.Field("title", &LeaderboardEntry::line, &BoardLine::title);
    s.Field("style", &LeaderboardEntry::line, &BoardLine::style);
    s.Operation("Refresh", &LeaderboardEntry::Refresh);
}

void LeaderboardEntry::SetRank(int place) {
    rank = place;
    rankText->SetText(std::to_string(rank));
}

void LeaderboardEntry::Refresh() {
    playerNameText->SetText(line.playerName);
    scoreText->SetText(FormatNumber(line.score, "00000000"));
    titleDisplay->SetTitle(line.title);
    // A line of the main board keeps `kNoStyle`, which is -1, so the plate shows and the style
    // text hides. An arcade line with style 1 does the reverse.
    titleDisplay->Owner().SetActive(line.style < 0);
    styleText->SetText(ArcadeStyleName(line.style));
    styleText->Owner().SetActive(line.style >= 0);
}

}  // namespace vf
