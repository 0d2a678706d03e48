/*
 * Turns a finished play into a grade, payments and a saved record. SettlePlay fills one PlayResult
 * step by step: the tally and the previous record come first, grade and merged record build on
 * both, and the awards read what is there by then. The record goes into the global save and on to
 * the leaderboard, whose answer arrives later in UploadCallback. An angel mode play runs through
 * the same steps but stores no record.
 */
#include "results/settlement.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/state/game_state.h"
#include "platform/base/log.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/wardrobe.h"
#include "results/awards.h"
#include "results/online/sql_handler.h"
#include "results/payout.h"
#include "results/rules/best_record.h"
#include "results/streaks.h"

namespace vf {
namespace {

constexpr int kLastChapterProgress = 4;
constexpr int kLevelForWardrobeGuide = 10;
constexpr float kRatingForReview = 8;

// The star list of the merged record sets the loop's length, so the other lists of both records
// must be at least as long.
void LogMerge(const SongRecord& previous, const SongRecord& best) {
    for (size_t verse = 0; verse < best.BestVerseStar.size(); ++verse) {
        Log::Info("Verse {} best TP: {}", verse + 1, best.BestVerseTPPercentage[verse]);
        Log::Info("Verse {} previous overflow: {}", verse + 1, previous.BestOverflow[verse]);
        Log::Info("Verse {} previous score: {}", verse + 1, previous.BestVerseScore[verse]);
        Log::Info("Verse {} best star: {}", verse + 1, static_cast<int>(best.BestVerseStar[verse]));
    }
}

// The merge comes first because GradePlay reads the merged stars.
void GradeAndMerge(PlayResult& result) {
    result.best = MergeRecord(result.previous, result.play.verses, GameState::StoryBattle);
    result.grade = GradePlay(result.tally, result.best.BestVerseStar, result.play.shownVerses);
    // `result.grade` stays the grade of this play, while the record keeps the higher of the two,
    // so a worse replay cannot lower it.
    result.best.Grade = std::max(result.grade, result.previous.Grade);
    LogMerge(result.previous, result.best);
}

void StoreRecord(const PlayResult& result) {
    const FinishedPlay& play = result.play;
    // This replaces the whole entry, so `result.best` must already contain the older bests.
    SaveManager::save.songRecords[SongRecord::Key(play.songCode, play.difficulty)] = result.best;
    GameState::updateHerz();
    SubmitLeaderboardScore(result.best, play.songCode, play.difficulty);
}

/// The marks by which the story and the menus know what to offer next.
void LeaveMarks(const PlayResult& result) {
    Save& save = SaveManager::save;
    if (result.grade == Grade::SS_PLUS && result.play.chartRating >= kRatingForReview) GameState::AskForReview = true;
    // Only a 0 is raised, so a story that is already further on is not set back to 1.
    if (save.Chapter5Progress >= kLastChapterProgress && !GameState::StoryBattle && save.Chapter6Ready == 0)
        save.Chapter6Ready = 1;
    if (result.tally.Passed() && GameState::StoryBattle) save.ContinuePost = true;

    // A step from 0 to 1 here fails the next test, which needs more than 1, so one play cannot
    // start both guides.
    if (save.Railroad == 0) save.Railroad = 1;
    if (save.Railroad > 1 && save.RailroadOutfit == 0 && Wardrobe::Outfit().level >= kLevelForWardrobeGuide)
        save.RailroadOutfit = 1;
    save.scoresUploaded = false;
}

}  // namespace

// A failure changes nothing in the save, so the record stays unmarked.
void UploadCallback(const std::string& songDiffCode, bool success) {
    if (!success) return Log::Info("Failed to upload - try again later");
    if (SaveManager::MarkUploaded(SaveManager::save.songRecords.Find(songDiffCode)))
        Log::Info("Marked as uploaded - future queries will update");
}

void SubmitLeaderboardScore(const SongRecord& newRecord, const std::string& songCode, Difficulty difficulty) {
    if (!GameState::uglySongSelect)
        SQLHandler::WriteQM(newRecord, songCode, static_cast<int>(difficulty), UploadCallback);
}

PlayResult SettlePlay(FinishedPlay play) {
    Wardrobe::EnsureLoaded();
    PlayResult result{.play = std::move(play)};
    result.tally = TallyVerses(result.play.verses);
    // Must be read before StoreRecord overwrites the entry, or the play would be compared with
    // itself.
    result.previous =
        PreviousRecord(SaveManager::save.FindRecord(result.play.songCode, result.play.difficulty), result.tally.verses);
    GradeAndMerge(result);
    AwardStars(result.tally);
    TrackStreaks(result);
    AwardFeats(result);
    result.rewards = PayRewards(result);
    AwardLevels();

    if (!GameState::IsAngelMode()) StoreRecord(result);
    LeaveMarks(result);
    Wardrobe::checkBadges();
    // Comes after the steps that may change the wardrobe, so that one save covers them.
    Wardrobe::saveWardrobeData();
    return result;
}

}  // namespace vf
