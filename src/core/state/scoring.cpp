/*
 * Keeps the score, TP, combo, judgment counts and star of the current verse. While notes are
 * judged the star can only fall, through LowerStarTo; PromoteStar then sets it afresh from the
 * counts and the damage taken.
 */
#include <algorithm>

#include "avatar/player_vitals.h"
#include "core/state/game_state.h"

namespace vf {
namespace {

using enum Judgment;

constexpr size_t kNotesOfALongSong = 4096;

int CountInVerse(Judgment judgment) {
    const auto& counts = GameState::CurrentJudgmentCounts();
    const auto found = counts.find(judgment);
    // A judgment may have no entry, as ResetThisVerse leaves out MINE, and looking it up this way
    // does not add one.
    return found == counts.end() ? 0 : found->second;
}

float TPFor(Judgment judgment) {
    switch (judgment) {
        case OK:
        case S_RADIANT: return 1;
        case RADIANT: return 0.5f;
        case MISS: return -1;
        default: return 0;
    }
}

// Better stars have greater values, so the minimum never raises a star, and NONE stays NONE.
void LowerStarTo(Star limit) { GameState::CurrentStar() = std::min(GameState::CurrentStar(), limit); }

}  // namespace

void GameState::ResetVerseInfo() {
    JudgmentCounts.fill({{OK, 0}, {S_RADIANT, 0}, {RADIANT, 0}, {SPARK, 0}, {MISS, 0}, {MINE, 0}});
    VerseScore = VerseCombo = MaxVerseCombo = {};
    VerseTP = MaxVerseTP = {};
    VerseStar.fill(Star::NONE);
    CurrentVerse = 0;
}

void GameState::ResetThisVerse() {
    JudgmentCounts.at(CurrentVerse) = {{OK, 0}, {S_RADIANT, 0}, {RADIANT, 0}, {SPARK, 0}, {MISS, 0}};
    Score() = Combo() = MaxCombo() = 0;
    TP() = MaxTP() = 0;
    CurrentStar() = Star::NONE;
}

int GameState::IncreaseScore(int amount) { return Score() += amount; }

float GameState::IncreaseTP(Judgment judgment) {
    // Grows by 1 whatever the judgment: an S_RADIANT, a RADIANT and a MISS give 1 + 0.5 - 1 = 0.5
    // TP out of 3.
    MaxTP() += 1;
    return TP() += TPFor(judgment);
}

int GameState::IncreaseCombo(int amount) {
    Combo() += amount;
    MaxCombo() = std::max(MaxCombo(), Combo());
    return Combo();
}

int GameState::BreakCombo() {
    LowerStarTo(Star::CLEAR);
    return Combo() = 0;
}

int GameState::IncreaseJudgment(Judgment judgment, int amount) {
    lastJudgment = judgment;
    DemoteStar(judgment);
    // The index adds a judgment that has no entry yet, such as MASH, starting from 0.
    return JudgmentCounts.at(CurrentVerse)[judgment] += amount;
}

Star GameState::DemoteStar(Judgment judgment) {
    if (judgment < S_RADIANT) LowerStarTo(Star::SILVER);
    if (judgment == MISS || PlayerVitals::verseDamage) LowerStarTo(Star::CLEAR);
    return CurrentStar();
}

Star GameState::PromoteStar() {
    if (PlayerVitals::verseDamage || CountInVerse(MISS) > 0) return CurrentStar() = Star::CLEAR;
    return CurrentStar() = IsVerseFlawless() ? Star::GOLD : Star::SILVER;
}

void GameState::LogOffset(Judgment judgment, float seconds) {
    std::vector<float>& offsets = OffsetLog[judgment];
    // Makes room once, so that logging does not reallocate until 4096 offsets are held.
    offsets.reserve(kNotesOfALongSong);
    offsets.push_back(seconds);
}

bool GameState::IsVerseFlawless() { return CountInVerse(RADIANT) + CountInVerse(SPARK) + CountInVerse(MISS) == 0; }

}  // namespace vf
