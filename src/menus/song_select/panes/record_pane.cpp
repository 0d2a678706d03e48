/*
 * Shows the saved best for one song and difficulty: texts, verse stars, grade and crown. Show
 * looks the record up, RecordTexts turns it into strings, ShownStarCount decides how many stars
 * may be seen, and ShowStars builds them anew. A chart without a record goes the same way with a
 * default record and no stars.
 */
#include "menus/song_select/panes/record_pane.h"

#include <algorithm>

#include "menus/song_select/song_offer.h"
#include "patterns/boss.h"
#include "platform/base/numbers.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "progress/save/save_manager.h"
#include "progress/widgets/badges.h"
#include "results/rules/best_record.h"

namespace vf {
namespace {

/// The score moves up by this much to make room for stars.
constexpr float kScoreRise = 11;
constexpr float kStarSpacing = 20;
/// The row of stars grows leftwards, and ends a spacing before here.
constexpr float kStarRowEnd = 47;

// Rounds down, so 0.999 gives 99 and the full 100 appears only once the share reaches 1.
std::string Percent(float share) { return FormatNumber(FloorToInt(share * 100), "000") + "%"; }

/// The last verse that has a score, counting from 1.
int VersesReached(const SongRecord& record) {
    // Searches from the end, so a verse without a score in between still counts: scores of 500, 0,
    // 300, 0 give 3. An empty list gives 0.
    int reached = static_cast<int>(record.BestVerseScore.size());
    while (reached > 0 && record.BestVerseScore[reached - 1] <= 0) --reached;
    return reached;
}

}  // namespace

RecordTexts::RecordTexts(const SongRecord& record)
    : tp(Percent(record.TPPercentage)), score(FormatNumber(TotalScore(record), "000000000")) {
    const float overflowSum = TotalOverflow(record);
    overflow = overflowSum > 0 ? "+" + Percent(overflowSum) : Percent(0);
}

int ShownStarCount(const SongRecord& record, const BossVerses& boss, Difficulty difficulty) {
    int count = static_cast<int>(record.BestVerseStar.size());
    // A difficulty beyond the end of the list has no override and keeps its count. The overrides
    // can only lower the count, which therefore never exceeds the stars in the record.
    if (const auto index = static_cast<size_t>(difficulty); index < boss.VerseCountOverrides.size())
        count = std::min(count, boss.VerseCountOverrides[index]);
    // Below grade A, verses past the fake count stay hidden unless the player has reached them.
    // With 8 stars and a fake count of 5, reaching verse 3 shows 5 stars and reaching verse 6
    // shows 6.
    if (record.Grade < Grade::A && boss.FakeVerseCount != 0)
        count = std::min(count, std::max(boss.FakeVerseCount, VersesReached(record)));
    return count;
}

void RecordPane::Describe(Schema<RecordPane>& s) {
    s.Field("TPText", &RecordPane::TPText);
    s.Field("scoreText", &RecordPane::scoreText);
    s.Field("damageText", &RecordPane::damageText);
    s.Field("gradeImage", &RecordPane::gradeImage);
    s.Field("crownImage", &RecordPane::crownImage);
    s.Field("iconPanel", &RecordPane::iconPanel);
    s.Field("verseStarPrefab", &RecordPane::verseStarPrefab);
    s.Field("goldVerseStar", &RecordPane::goldVerseStar);
    s.Field("silverVerseStar", &RecordPane::silverVerseStar);
    s.Field("clearVerseStar", &RecordPane::clearVerseStar);
    s.Field("failVerseStar", &RecordPane::failVerseStar);
}

void RecordPane::Show(const SongData& song, Difficulty difficulty) {
    const SongRecord* saved = SaveManager::save.FindRecord(song.SongCode, difficulty);
    const SongRecord record = saved ? *saved : SongRecord();

    const RecordTexts texts(record);
    TPText->SetText(texts.tp);
    damageText->SetText(texts.overflow);
    scoreText->SetText(texts.score);
    scoreText->Owner().SetLocalPosition(Vec2(0, record.BestVerseStar.empty() ? 0 : kScoreRise));
    // Without a saved record the count is 0 and the boss is not looked up.
    ShowStars(record, saved ? ShownStarCount(record, Boss::VersesOf(song.Boss), difficulty) : 0);

    gradeImage->sprite = SmallGradeSprite(record.Grade);
    gradeImage->Owner().SetActive(static_cast<bool>(gradeImage->sprite));
    crownImage->Owner().SetActive(IsCrowned(song.SongCode));
}

void RecordPane::ShowStars(const SongRecord& record, int count) {
    // The panel still holds the stars of the previous chart, and without this the new ones would
    // pile up on them.
    iconPanel->DestroyChildren();
    for (int verse = 0; verse < count; ++verse) {
        Object& star = verseStarPrefab.Instantiate(iconPanel);
        // Three stars stand at -13, 7 and 27. The last is at 27 for any count, and earlier verses
        // move further left.
        star.SetLocalPosition(Vec2(kStarRowEnd - kStarSpacing * static_cast<float>(count - verse), 0));
        star.Get<Image>()->sprite = SpriteOf(record.BestVerseStar[verse]);
    }
}

const Sprite& RecordPane::SpriteOf(Star star) const {
    switch (star) {
        case Star::GOLD: return goldVerseStar;
        case Star::SILVER: return silverVerseStar;
        case Star::CLEAR: return clearVerseStar;
        default: return failVerseStar;
    }
}

}  // namespace vf
