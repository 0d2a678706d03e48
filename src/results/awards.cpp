/*
 * Checks a play against tables of conditions and unlocks the titles whose conditions hold.
 * AwardStars adds to the star totals, AwardFeats tests how the play went, and AwardLevels tests
 * outfit levels. The last two walk kFeats and kLevelTitles, so a title is added there as a row.
 * Nothing here remembers what was unlocked: unlockTitle is called again whenever a condition
 * holds.
 */
#include "results/awards.h"

#include <string>
#include <string_view>
#include <vector>

#include "core/state/game_state.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

using Result = const PlayResult&;

bool PassedFrom(Result r, float rating) { return r.tally.Passed() && r.play.chartRating >= rating; }
bool PassedUnder(Result r, std::string_view challenge) {
    // The challenge is optional, so it is tested before its ID is read.
    return r.tally.Passed() && r.play.challenge && r.play.challenge->ID == challenge;
}
bool PassedUnder(Result r, std::string_view challenge, float rating) {
    return PassedUnder(r, challenge) && r.play.chartRating >= rating;
}
// Compares by the order of the Difficulty values, so a play at or above the given one counts.
bool AcedQuiz(Result r, Difficulty difficulty) {
    return r.grade >= Grade::SS && r.play.songCode == "gxx" && r.play.difficulty >= difficulty;
}

// Works by exclusion: neither the number of sparks nor the ok count is looked at.
bool HitOnlySparks(Result r) {
    const JudgmentTotals& judged = r.play.judgments;
    return judged.sRadiant == 0 && judged.radiant == 0 && judged.miss == 0 && judged.bulletHits == 0;
}

// The sRadiant count is free, so 200 S_RADIANT hits and one closing RADIANT qualify. The same
// RADIANT one note earlier does not, as the last judgment would then be S_RADIANT.
bool SlippedOnLastNote(Result r) {
    const JudgmentTotals& judged = r.play.judgments;
    return judged.radiant == 1 && judged.last == Judgment::RADIANT && judged.spark == 0 && judged.miss == 0 &&
           judged.bulletHits == 0;
}

bool WonHighestStakes(Result r) {
    // The margin under 4 lets a multiplier stored slightly below it pass. The coins spent are read
    // live, so they must not have been cleared yet.
    return r.tally.Passed() && r.play.challenge && r.play.challenge->multiplier > 3.9f && GameState::NumCoinzSpent == 4;
}

bool ClearedFirstSongs(Result) {
    static const std::vector<std::string> kFirstSongs = {"poler",   "wolf",   "lmw",   "on",        "brt",  "tokyo",
                                                         "harajuc", "syntax", "human", "halloween", "fuli", "bst"};
    return Wardrobe::checkAllClearedOnGradeFromList(Grade::A, kFirstSongs);
}

int HardClears() { return Wardrobe::checkTotalClearsAboveGradeOnDiff(Grade::A, Difficulty::HARD); }

/// A feat with a counter earns its title once it has been done that many `times`.
struct Feat {
    std::string_view title;
    bool (*done)(Result);
    std::string_view counter;
    int times = 0;
};

// Rows are independent and may overlap: a pass with 0 TP at rating 10 earns the first three titles
// at once.
constexpr Feat kFeats[] = {
    {"Bad Player", [](Result r) { return r.tally.tp <= 0 && PassedFrom(r, 0); }},
    {"Badder Player", [](Result r) { return r.tally.tp <= 0 && PassedFrom(r, 5); }},
    {"Baddest Player", [](Result r) { return r.tally.tp <= 0 && PassedFrom(r, 10); }},
    {"OK Player", [](Result r) { return HitOnlySparks(r) && PassedFrom(r, 5); }},
    {"GalaXXy Brain", [](Result r) { return AcedQuiz(r, Difficulty::HARD); }},
    {"Brain Genius", [](Result r) { return AcedQuiz(r, Difficulty::OVERLOAD); }},
    {"Daredevil", [](Result r) { return r.tally.Passed() && Wardrobe::Outfit().HP() <= OutfitRank::D; },
     "Daredevil Clears", 25},
    {"Perfectionist", [](Result r) { return r.grade == Grade::SS_PLUS; }, "SSP Clears", 25},
    {"Mirror Force",
     [](Result r) { return PassedUnder(r, "Mirror") && (r.play.songCode == "true" || r.play.songCode == "mirror"); }},
    // The challenges that hide things earn titles that cannot be seen.
    {" ", [](Result r) { return PassedUnder(r, "Vanish", 11); }},
    {"  ", [](Result r) { return PassedUnder(r, "Memory", 11); }},
    {"   ", [](Result r) { return PassedUnder(r, "MuscleMemory", 11); }},
    {"Speedrunner", [](Result r) { return PassedUnder(r, "PentaAccel", 7); }},
    {"Speedrunnest", [](Result r) { return PassedUnder(r, "PentaAccel", 11); }},
    {"Fatalist", [](Result r) { return r.tally.Passed() && r.play.fatalist; }},
    {"Life Support", [](Result r) { return r.tally.Passed() && r.play.lifeSupport; }},
    {"Choke Artist", SlippedOnLastNote},
    {"First Step", ClearedFirstSongs},
    {"Hardboiled", [](Result) { return HardClears() >= 4; }},
    {"Hardcore", [](Result) { return HardClears() >= 44; }},
    {"Demonic Gambler", WonHighestStakes, "8x Drop Clears", 4},
    {"Celebrant", [](Result) { return GameState::EventPassBoost; }, "Birthday Plays", 10},
};

int BlackHeartLevel(std::string_view character) {
    // An outfit that is not found counts as level 0, which is too low for the row that uses this
    // measure.
    const Outfit* outfit = Wardrobe::getOutfitByName(character, "Black Heart");
    return outfit ? outfit->level : 0;
}

struct LevelTitle {
    std::string_view title;
    int (*measure)(std::string_view);
    // What the measure is given: a character for OutfitLevelSum and BlackHeartLevel, an outfit's
    // name for MinOutfitLevelByName.
    std::string_view subject;
    int needed;
};

constexpr LevelTitle kLevelTitles[] = {
    {"Grace Fan", Wardrobe::OutfitLevelSum, "Grace", 100},
    {"Grace is #1", Wardrobe::OutfitLevelSum, "Grace", 200},
    {"Sera Fan", Wardrobe::OutfitLevelSum, "Sera", 100},
    {"Sera is #1", Wardrobe::OutfitLevelSum, "Sera", 200},
    {"Zadadu Fan", Wardrobe::OutfitLevelSum, "Zadadu", 100},
    {"Zadadu is #1", Wardrobe::OutfitLevelSum, "Zadadu", 200},
    {"Hakuno Fan", Wardrobe::OutfitLevelSum, "Hakuno", 100},
    {"Hakuno is #1", Wardrobe::OutfitLevelSum, "Hakuno", 200},
    {"Hitori Fan", BlackHeartLevel, "Hitori", 44},
    {"Hitori is #1", Wardrobe::OutfitLevelSum, "Hitori", 100},
    {"Flashback", Wardrobe::MinOutfitLevelByName, "Reminiscence", 22},
};

}  // namespace

void AwardStars(const Tally& tally) {
    constexpr std::string_view kAllStars = "Total Verse Stars";
    Wardrobe::incrementStat("Total Silver Verse Stars", tally.silverStars);
    Wardrobe::incrementStat("Total Gold Verse Stars", tally.goldStars);
    Wardrobe::incrementStat(kAllStars, tally.Stars());
    // Checked after the increment, so this play's stars count: 41 held and 3 earned reach 44.
    if (Wardrobe::checkStat(kAllStars, 44)) Wardrobe::unlockTitle("Star Chaser");
    if (Wardrobe::checkStat(kAllStars, 444)) Wardrobe::unlockTitle("Superstar");
}

void AwardFeats(const PlayResult& result) {
    // Recorded first, so that the feats which ask the wardrobe about clears, such as First Step
    // and Hardcore, take in this play.
    Wardrobe::flagBestGrade(result.play.songCode, result.play.difficulty, result.grade);
    for (const Feat& feat : kFeats) {
        if (!feat.done(result)) continue;
        if (!feat.counter.empty()) Wardrobe::incrementStat(feat.counter, 1);
        // The counter has just gone up, so the 25th SS_PLUS itself unlocks Perfectionist. A feat
        // without a counter earns its title the first time.
        if (feat.counter.empty() || Wardrobe::checkStat(feat.counter, feat.times)) Wardrobe::unlockTitle(feat.title);
    }
}

// Lower steps are not dropped for higher ones: a level sum of 200 for Grace unlocks both of her
// titles.
void AwardLevels() {
    for (const LevelTitle& rule : kLevelTitles)
        if (rule.measure(rule.subject) >= rule.needed) Wardrobe::unlockTitle(rule.title);
}

}  // namespace vf
