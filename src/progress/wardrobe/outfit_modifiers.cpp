/*
 * Works out how a song, its chart, the story and a challenge shift an outfit's stats for one play.
 * calculateSongMods starts from cleared modifiers and runs its rules in a fixed order. Each rule
 * goes through modifyStat, which refreshes the totals at once, so a later rule sees what the
 * earlier ones left. DivinityBreak takes further ranks afterwards, going on from the nerfIndex
 * that the chart's rule left behind.
 */
#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>

#include "avatar/player.h"
#include "core/chart/chart.h"
#include "core/chart/chart_loader.h"
#include "core/chart/song_data.h"
#include "core/state/game_state.h"
#include "progress/save/chapter_battles.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/outfit.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

constexpr int kNostalgiaPW = 250;
constexpr int kHomeFolderPW = 200;
constexpr int kStoryPW = 100;
constexpr int kPWPerLostRank = 25;

/// Ranks in the order in which a rule takes them. The first row also serves anyone who has none.
template <std::size_t N>
struct RankOrder {
    std::string_view character;
    std::array<std::string_view, N> stats;
};

constexpr RankOrder<4> kNerfRotations[] = {
    {"Grace", {"HP", "SPC", "ATK", "TEC"}},  {"Sera", {"TEC", "HP", "SPC", "ATK"}},
    {"Zadadu", {"ATK", "TEC", "HP", "SPC"}}, {"Hitori", {"ATK", "TEC", "HP", "SPC"}},
    {"Hakuno", {"SPC", "ATK", "TEC", "HP"}},
};

/// By the folder's character.
constexpr RankOrder<3> kComposurePreferences[] = {
    {"Sera", {"TEC", "HP", "SPC"}},
    {"Grace", {"HP", "TEC", "SPC"}},
    {"Zadadu", {"ATK", "TEC", "HP"}},
    {"Hakuno", {"SPC", "TEC", "HP"}},
};

const auto& OrderFor(const auto& table, std::string_view character) {
    for (const auto& row : table)
        if (row.character == character) return row.stats;
    return table[0].stats;
}

/// Takes steps from the ranks in turn, passing over those at F, until all are.
void LoseRanks(Outfit& outfit, const std::array<std::string_view, 4>& rotation, int steps) {
    // A step is used up only when a rank is taken, but nerfIndex moves on at every look, so a
    // later call resumes where this one stopped. Four misses in a row mean that nothing is left.
    // From index 0 in the order HP, SPC, ATK, TEC with ranks 2, 0, 1, 0, five steps take HP, ATK
    // and HP again, and two stay unused.
    for (std::size_t passedOver = 0; steps > 0 && passedOver < rotation.size(); ++outfit.nerfIndex) {
        const std::string_view stat = rotation[static_cast<std::size_t>(outfit.nerfIndex) % rotation.size()];
        if (outfit.getStat(stat) > 0) {
            outfit.modifyStat(stat, -1);
            --steps;
            passedOver = 0;
        } else {
            ++passedOver;
        }
    }
}

void ModifyAllRanks(Outfit& outfit, int steps) {
    for (const std::string_view stat : kRankStats) outfit.modifyStat(stat, steps);
}

// Adds the difference to rank 1, so a rank of 3 gets -2. Ranks at 0 are left out, since the same
// sum would raise them.
void LowerRanksToD(Outfit& outfit) {
    for (const std::string_view stat : kRankStats)
        if (outfit.getStat(stat) > 0) outfit.modifyStat(stat, 1 - outfit.getStat(stat));
}

bool IsAtHome(const Outfit& outfit, std::string_view folder) {
    return outfit.character == folder || (outfit.character == "Hitori" && folder == "Zadadu") ||
           (outfit.character == "Sera" && folder == "Grace" && outfit.ability == "Denial") ||
           (outfit.character == "Grace" && folder == "Sera" && outfit.ability == "Precision");
}

void ApplyPowerModifiers(Outfit& outfit, std::string_view songCode) {
    const SongRecord* record = SaveManager::save.FindRecord(songCode, GameState::CurrentDifficulty);
    if (outfit.ability == "Nostalgia" && record && record->Grade >= Grade::A) outfit.modifyStat("PW", kNostalgiaPW);
    if (IsAtHome(outfit, GameState::Folder)) outfit.modifyStat("PW", kHomeFolderPW);
    if (Wardrobe::Crossdressing() && !outfit.androgynous) outfit.modifyStat("PW", Outfit::kCrossdressingPW);
    outfit.modifyStat("PW", outfit.calculateStoryBuffs());
}

/// The battles in which the story lends a hand.
void ApplyStorySongs(Outfit& outfit, std::string_view songCode) {
    if (songCode == "cot" && outfit.character == "Grace" && SaveManager::save.Chapter5Progress <= 3)
        outfit.modifyStat("TEC", 1);
    // Adding the whole maximum fills PW to its cap, because updateTotal clamps the sum.
    // ApplyChartPower then finds no shortfall unless the chart asks for more than the cap.
    if (GameState::StoryBattle && std::ranges::count(kFinalBattles, songCode) > 0)
        outfit.modifyStat("PW", Outfit::kMaxPW);
}

void ApplyChartPower(Outfit& outfit, const Chart& chart) {
    if (chart.chartPW <= outfit.PW()) return;
    // Rounds up, so a started block of 25 costs a full rank: a shortfall of 25 gives 24 / 25 + 1 =
    // 1, and one of 26 gives 25 / 25 + 1 = 2.
    const int steps = (chart.chartPW - outfit.PW() - 1) / kPWPerLostRank + 1;
    LoseRanks(outfit, OrderFor(kNerfRotations, outfit.character), steps);
}

// Raises a single rank, the first in the folder's order that is not maxed, or none if all three
// are.
void ApplyComposure(Outfit& outfit) {
    for (const std::string_view stat : OrderFor(kComposurePreferences, GameState::Folder))
        if (!outfit.isMaxed(stat)) return outfit.modifyStat(stat, 1);
}

void ApplyChallenge(Outfit& outfit, std::string_view id) {
    constexpr int kAllSteps = -static_cast<int>(OutfitRank::SS);
    if (id == "Weakness") ModifyAllRanks(outfit, -1);
    if (id == "Malady") ModifyAllRanks(outfit, -2);
    if (id == "Disaster") LowerRanksToD(outfit);
    if (id == "Break") outfit.modifyStat("HP", kAllSteps);
    if (id == "Requiem") ModifyAllRanks(outfit, kAllSteps);
    // Steps below 0 stay in temporaryStats, so after Requiem this +1 shows only on a rank that
    // stood at SS.
    if (Wardrobe::Outfit().ability == "Divinity") ModifyAllRanks(outfit, 1);
}

bool HasStoryBuff(const Outfit& outfit, const Save& save) {
    // Empty unless this is a stage outfit, so the character tests below then fail and only Black
    // Heart can pass, by its name.
    const std::string_view onStage = outfit.IsStageOutfit() ? outfit.character : std::string_view();
    if (onStage == "Zadadu" || outfit.name == "Black Heart") return save.metaStatus == MetaStatus::BOTH;
    if (onStage == "Sera") return save.Chapter4Progress > 2;
    if (onStage == "Grace") return save.Chapter4Progress > 3;
    return onStage == "Hakuno" && save.Chapter5Progress > 0;
}

}  // namespace

void Outfit::clearMods() {
    const auto giftFor = [this](std::string_view owner) { return character == owner && HasAwakened() ? 1 : 0; };
    temporaryStats = {{"PW", 0}, {"HP", giftFor("Sera")}, {"ATK", 0}, {"SPC", 0}, {"TEC", giftFor("Grace")}};
    UpdateTotals();
    // Without this, a recalculation would start the rotation where the last one stopped and take
    // other ranks.
    nerfIndex = 0;
}

int Outfit::calculateStoryBuffs() const { return HasStoryBuff(*this, SaveManager::save) ? kStoryPW : 0; }

void Outfit::calculateSongMods(const SongData& songData, const Chart& songChart) {
    clearMods();
    // All PW bonuses must be in before ApplyChartPower compares PW with the chart. Composure
    // follows it, so that it can win back a rank just lost.
    ApplyPowerModifiers(*this, songData.SongCode);
    ApplyStorySongs(*this, songData.SongCode);
    ApplyChartPower(*this, songChart);
    if (ability == "Composure") ApplyComposure(*this);
    // Set on every calculation, so the flag of an earlier song does not linger.
    GameState::conquering = Wardrobe::Title() == "Conqueror" && songChart.chartrating == Wardrobe::NextConquerorLevel();
    if (GameState::conquering) LowerRanksToD(*this);
    if (GameState::CurrentChallenge) ApplyChallenge(*this, GameState::CurrentChallenge->ID);
}

void Outfit::CalculateModsFor(std::string_view songCode, Difficulty difficulty) {
    const auto songData = SongData::Find(songCode);
    if (!songData) throw std::invalid_argument("there is no such song");
    calculateSongMods(*songData, *ChartLoader::LoadSong(*songData)->ChartFor(difficulty));
}

void Outfit::DivinityBreak(int steps) {
    // Takes the first row, Grace's order, whichever character the outfit belongs to.
    LoseRanks(*this, kNerfRotations[0].stats, steps);
    Player::initBurstSprite();
}

}  // namespace vf
