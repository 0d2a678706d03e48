/*
 * Turns a graded play into EXP, then into a crown or drops, and applies them to the wardrobe. The
 * steps pass their results on through one `Rewards`: `NoRewards` notes the levels beforehand,
 * `PayEXP` raises them and leaves the excess, and `PayDrops` turns that excess into rolls. The
 * wardrobe and `GameState` are changed directly, so paying the same result twice would pay it out
 * twice.
 */
#include "results/payout.h"

#include <string>

#include "core/state/game_state.h"
#include "platform/base/random.h"
#include "progress/wardrobe/wardrobe.h"
#include "results/rules/crowns.h"

namespace vf {
namespace {

constexpr int kEventStageForReview = 3;

LevelMark OutfitMark() { return {Wardrobe::Outfit().level, Wardrobe::Outfit().toNextLevel()}; }

// A character without a folder counts as level 1 with nothing earned.
LevelMark BondMark(const std::string& character) {
    const Folder* folder = Wardrobe::getFolder(character);
    return folder ? LevelMark{folder->level, folder->toNextLevel()} : LevelMark();
}

// Touches just the `to` side. The `from` side keeps what `NoRewards` stored, and the two together
// show a level-up.
void MarkNewLevels(Rewards& rewards) {
    rewards.outfitLevel.to = OutfitMark();
    rewards.outfitBond.to = BondMark(rewards.owners.outfit);
    rewards.folderBond.to = BondMark(rewards.owners.folder);
}

// Reads the bond level as it stands, so it has to run before `PayEXP` can raise it. Without a
// challenge the factor is 1, which changes nothing.
Boosts BoostsOf(const FinishedPlay& play) {
    const Outfit& outfit = Wardrobe::Outfit();
    return {.dropBoost = GameState::DropBoost,
            .challenge = play.challenge ? play.challenge->multiplier : 1,
            .eventPass = GameState::EventPassBoost,
            .perfectionism = outfit.ability == "Perfectionism",
            .youngBond = BondMark(outfit.character).level < kGrownBondLevel,
            .songSeconds = play.songSeconds};
}

void PayEXP(const PlayResult& result, Rewards& rewards) {
    rewards.exp = EarnedEXP(result.tally, {.difficulty = result.play.difficulty,
                                           .chartPW = result.play.chartPW,
                                           .multiplier = rewards.multiplier,
                                           .coinFactor = GameState::CoinzEXPMod,
                                           .previousTP = result.previous.TPPercentage,
                                           .angelMode = GameState::IsAngelMode()});
    // The halves are split so that no point is lost to integer division: of 7, the folder's
    // character gets 4 and the outfit's gets 3. If both are the same character, it receives both
    // halves.
    const int bond = rewards.exp.bond + rewards.exp.bonus;
    rewards.excessEXP = Wardrobe::gainFolderEXP(rewards.owners.folder, bond - bond / 2);
    rewards.excessEXP += Wardrobe::gainFolderEXP(rewards.owners.outfit, bond / 2);
    // The bonus is paid in full here as well as in the bond. What each of the three gains returns
    // is summed for `PayDrops`.
    rewards.excessEXP += Wardrobe::Outfit().gainEXP(rewards.exp.outfit + rewards.exp.bonus);
    MarkNewLevels(rewards);
}

void PayDrops(const PlayResult& result, Rewards& rewards) {
    // A failed play draws no luck but can still earn rolls through its excess EXP and its
    // overkill. The drop boost counts twice: inside the multiplier and as a minimum number of
    // rolls.
    const int rolls = DropRolls(result.tally, {.excessEXP = rewards.excessEXP,
                                               .luck = result.tally.Passed() ? Random::Float(0, kMaxDropLuck) : 0,
                                               .multiplier = rewards.multiplier,
                                               .coinFactor = GameState::CoinzDropMod,
                                               .dropBoost = GameState::DropBoost});
    rewards.drops = RollDrops(rolls, result.play.chartRating, rewards.owners, [] { return Random::Float(); });
    Wardrobe::addDrops(rewards.drops);
}

void PayCrown(const PlayResult& result, CrownEvent& event, Rewards& rewards) {
    const FinishedPlay& play = result.play;
    const CrownPlay feat{.difficulty = play.difficulty,
                         .grade = result.grade,
                         .unscathed = play.unscathed,
                         .overkill = result.tally.overkill,
                         .verses = result.tally.verses,
                         .challenge = play.challenge ? std::optional(play.challenge->multiplier) : std::nullopt};
    // The order matters: `flagCrown` runs only once the play has passed and met the event's goal.
    // If it returns false, no crown is reported.
    rewards.crown = result.tally.Passed() && EarnsCrown(event, feat) && event.flagCrown(play.songCode);
    if (rewards.crown && event.stage >= kEventStageForReview) GameState::AskForReview = true;
}

}  // namespace

Rewards NoRewards() {
    Rewards rewards;
    rewards.owners.outfit = Wardrobe::Outfit().MaterialOwner();
    // With no folder chosen, the outfit's character takes both shares.
    rewards.owners.folder = GameState::Folder == "None" ? rewards.owners.outfit : GameState::Folder;
    MarkNewLevels(rewards);
    // Equal ends mean that `HasLevelUp` is false until EXP is paid.
    for (LevelChange* change : {&rewards.outfitLevel, &rewards.outfitBond, &rewards.folderBond})
        change->from = change->to;
    return rewards;
}

Rewards PayRewards(const PlayResult& result) {
    Rewards rewards = NoRewards();
    // Fixed before `PayEXP`, so a bond that outgrows its boost through this play still gets it for
    // this play.
    rewards.multiplier = RewardMultiplier(BoostsOf(result.play));
    GameState::NumCoinzSpent = 0;
    PayEXP(result, rewards);

    // Angel mode ends here, with EXP but neither crown nor drops.
    if (GameState::IsAngelMode()) return rewards;
    // An event play gets a crown or nothing, even if it fails. A story battle gets drops although
    // an event is selected.
    if (GameState::SelectedEvent && !GameState::StoryBattle)
        PayCrown(result, *GameState::SelectedEvent, rewards);
    else
        PayDrops(result, rewards);
    return rewards;
}

}  // namespace vf
