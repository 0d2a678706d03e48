/*
 * Fills the grade page from a settled PlayResult. Show writes the headings, portraits and previous
 * record at once, and starts a routine for each figure that rolls and one for the grade's stamp.
 * Each verse row is made from the prefab and then runs its own animation. The title, artist and
 * banner come from GameState::CurrentSong, which must be set before Show.
 */
#include "results/screen/grade_pane.h"

#include <cmath>
#include <string_view>

#include <fmt/core.h>

#include "core/state/game_state.h"
#include "platform/audio/audio.h"
#include "platform/base/numbers.h"
#include "platform/base/strings.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "progress/wardrobe/wardrobe.h"
#include "progress/widgets/badges.h"
#include "progress/widgets/outfit_art.h"
#include "progress/widgets/song_banner.h"
#include "results/rules/best_record.h"
#include "results/screen/boss_healthbar.h"
#include "results/screen/rolling_text.h"

namespace vf {
namespace {

struct DifficultyHeading {
    std::string_view color;
    float numberX;
};

// Indexed by the value of Difficulty, so the order must follow that enum. `numberX` is the x of
// the rating beside the name.
constexpr DifficultyHeading kDifficultyHeadings[kDifficultyCount] = {
    {"#75FF73", 34}, {"#7375FF", 47}, {"#FF7573", 34}, {"#737573", 59}};

constexpr float kFirstVerseY = -163, kVerseX = -28, kVersePitch = 35;
constexpr float kGradeScale = 0.75f;

std::string_view DifficultyName(const FinishedPlay& play) {
    // One song has its own name for this difficulty; the colour and the rating's place still come
    // from the table.
    if (GameState::IsSong("nhh") && play.difficulty == Difficulty::OVERLOAD) return "SLUMPAGE";
    return kDifficultyNames[static_cast<int>(play.difficulty)];
}

}  // namespace

std::string RatingText(float rating) {
    // A fraction has to exceed 0.1 to be shown. 12 gives "12", while 12.7 gives "12.7" with the
    // size tag opened before the point and closed after the last digit.
    if (!(rating - std::floor(static_cast<double>(rating)) > 0.1)) return FormatNumber(rating, "0");
    return Replace(FormatNumber(rating, "00.0"), ".", "<size=\"20\">.") + "</size>";
}

void GradePane::Show(const PlayResult& result, const Outfit& outfit) {
    ShowHeading(result.play);
    ShowJudgments(result.play.judgments);
    ShowScores(result);
    ShowRivals(outfit, result.play.chartPW);
    ShowVerses(result);
    // Without a grade there is no stamp, no sound and no change to `celebration`.
    if (result.grade != Grade::NONE) Start(StampGrade(result.grade, result.tally.Passed()));
}

void GradePane::ShowHeading(const FinishedPlay& play) {
    heading.songNameText->SetText(GameState::CurrentSong->title);
    heading.songArtistText->SetText(GameState::CurrentSong->artist);

    const DifficultyHeading& look = kDifficultyHeadings[static_cast<int>(play.difficulty)];
    const std::string_view name = DifficultyName(play);
    // Only the first letter is enlarged and coloured, so the name must not be empty.
    heading.songDifficultyText->SetText(
        fmt::format("<size=26><color={}>{}</color></size>{}", look.color, name.front(), name.substr(1)));

    Label& number = *heading.songDifficultyNumberText;
    number.SetText(RatingText(play.chartRating));
    number.Owner().SetLocalPosition(Vec2(look.numberX, number.Owner().LocalPosition().y));
}

void GradePane::ShowJudgments(const JudgmentTotals& totals) {
    const auto roll = [this](float delay, Ref<Label> label, int count, const char* places, const char* prefix = "") {
        Start(RollingText(delay, label, FormatNumber(count, places), prefix));
    };
    const auto rollTiming = [&](float delay, Ref<Label> early, Ref<Label> late, Timing timing) {
        // A count of zero starts no roll, and its label keeps the text it has in the scene.
        if (timing.early > 0) roll(delay, early, timing.early, "0", "EARLY ");
        if (timing.late > 0) roll(delay, late, timing.late, "0", "LATE ");
    };
    // The delays grow by a tenth of a second so that the lines start in turn; early and late
    // counts start with the line they belong to.
    roll(0.1f, judgments.sRadiantText, totals.sRadiant, "00");
    roll(0.2f, judgments.OKText, totals.ok, "00", "+");
    roll(0.3f, judgments.radiantText, totals.radiant, "00");
    rollTiming(0.3f, judgments.radEarlyText, judgments.radLateText, totals.radiantTiming);
    roll(0.4f, judgments.sparkText, totals.spark, "00");
    rollTiming(0.4f, judgments.sparkEarlyText, judgments.sparkLateText, totals.sparkTiming);
    roll(0.5f, judgments.errorText, totals.miss, "00");
    roll(0.6f, judgments.danmakuText, totals.bulletHits, "0", "+");
}

void GradePane::ShowScores(const PlayResult& result) {
    const Tally& tally = result.tally;
    // Tags and signs go in as prefix or suffix, never in the number, because RollingFrames rolls
    // every character but a point as a digit. The share is scaled for display: 0.987 becomes
    // 98.70.
    Start(RollingText(0, scores.TPText, FormatNumber(tally.tp * 100, "00.00"), "TP <size=18><I>", "</I></size>"));
    Start(RollingText(0, scores.scoreText, FormatNumber(tally.score, "00000000")));
    Start(RollingText(0, scores.overflowText, PercentDigits(tally.overflow), SignOf(tally.overflow), "%"));

    const SongRecord& previous = result.previous;
    const float overflow = TotalOverflow(previous);
    scores.prevTPText->SetText(
        fmt::format("PREV <size=14>{}</size>", FormatNumber(previous.TPPercentage * 100, "00.00")));
    scores.prevRecordText->SetText(fmt::format("PREV: {} / {}{}%", FormatNumber(previous.BestTotalScore, "00000000"),
                                               SignOf(overflow), PercentDigits(overflow)));
}

void GradePane::ShowRivals(const Outfit& outfit, int chartPW) {
    ShowFace(*rivals.characterImage, outfit, Wardrobe::Crossdressing());
    ShowRanks(*rivals.ranks, outfit);
    rivals.characterPWText->SetText(FormatNumber(outfit.PW(), "00"));
    SongBanner(GameState::CurrentSong->bannerfile).ShowOn(*rivals.bossImage);
    rivals.enemyPWText->SetText(FormatNumber(chartPW, "00"));
}

void GradePane::ShowVerses(const PlayResult& result) {
    // `verses` and `BestVerseStar` are both indexed up to `shownVerses`, so each needs at least
    // that many entries. Hidden verses that were not reached get no row.
    for (int verse = 0; verse < result.play.shownVerses; ++verse) {
        Object& row = evalVersePrefab.Instantiate(evalVerses);
        row.name = fmt::format("Verse{}", verse + 1);
        // Rows go downwards: verse index 2 is at y -163 - 35 * 2 = -233.
        row.SetLocalPosition(Vec2(kVerseX, kFirstVerseY - kVersePitch * static_cast<float>(verse)));
        row.Get<BossHealthbar>()->Show(verse, result.play.verses[verse], result.previous.BestVerseStar[verse]);
    }
}

Routine GradePane::StampGrade(Grade grade, bool passed) {
    gradeImage->sprite = GradeSprite(grade);
    // The stamp starts at 3 * 0.75 = 2.25 times its size, waits 0.45 seconds and shrinks to 0.75
    // in 0.22 while it fades in. The tween is awaited so that the sound and celebration meet the
    // landing; the shake is not, as nothing follows it.
    gradeImage->Owner().SetLocalScale(3 * kGradeScale);
    co_await Tween(gradeImage).Wait(0.45f).Scale(kGradeScale, 0.22f).Ease(Ease::InCubic).With().Alpha(1, 0.22f);
    Audio::PlayEffect(passed ? passSFX : failSFX);
    celebration->SetActive(passed);
    Tween(gradeImage).Shake(6, 0.25f);
}

}  // namespace vf
