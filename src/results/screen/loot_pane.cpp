/*
 * Prepares the loot page in one step and sets it going in another. Show writes the figures and
 * gives each bar its start and target; Reveal, called once the pane has slid in, lets the bars
 * move and plays the sounds and the flash. `hasLoot` and `levelUp` carry what Show found over to
 * Reveal, so Show must come first. Some captions and bars are moved relative to where they are, so
 * Show is to be called once for a pane.
 */
#include "results/screen/loot_pane.h"

#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "core/state/game_state.h"
#include "menus/challenges/challenge_printer.h"
#include "platform/audio/audio.h"
#include "platform/base/numbers.h"
#include "platform/text/label.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/materials.h"
#include "progress/wardrobe/wardrobe.h"
#include "progress/widgets/exp_bar.h"
#include "progress/widgets/item_box.h"

namespace vf {
namespace {

constexpr float kLoneCaptionDrop = 7.5f;  ///< Centres a caption that has no bonus line below it.
const Vec2 kLoneLevel{-2.5f, -7.5f}, kOutgrownLevel{-38, -7.5f};
constexpr float kDropNumberY = 16;
/// A level gained flashes the screen in the colour of the character on stage, from full alpha down to nothing.
constexpr float kFlashSeconds = 0.6f;

constexpr std::pair<std::string_view, Color> kFlashColors[] = {
    {"Grace", {0.44f, 1, 0}}, {"Sera", {0, 0.44f, 1}}, {"Zadadu", {1, 0, 0}},
    {"Hitori", {1, 0, 0}},    {"Joker", {1, 0, 0}},    {"Hakuno", {0.4f, 0.4f, 0.4f}},
};

Color FlashColor(std::string_view character) {
    for (const auto& [name, color] : kFlashColors)
        if (name == character) return color;
    // A character without an entry gets kClear; the sound and banner of a level gained do not
    // depend on it.
    return kClear;
}

std::string Plus(int amount) { return fmt::format("+{}", amount); }

/// The twins share one bond, which has the face of the one on stage.
Sprite BondFace(const std::string& character) {
    // Only Zadadu's face is ever swapped, and only while the save's `metaStatus` is HITORI.
    const bool sister = character == "Zadadu" && SaveManager::save.metaStatus == MetaStatus::HITORI;
    return Sprite::Find("faces/" + (sister ? "Hitori" : character));
}

void formatLevelText(Object& expBar, const LevelChange& change) {
    const Object& texts = expBar.Child("TextPane");
    texts.Get<Label>("LevelLabel")->SetText("Lv." + FormatNumber(change.from.level, "00"));
    texts.Get<Label>("NewLevelLabel")->SetText("Lv." + FormatNumber(change.to.level, "00"));
    texts.Child("LevelLabel").SetLocalPosition(change.IsLevelUp() ? kOutgrownLevel : kLoneLevel);
    for (const char* name : {"Arrow", "NewLevelLabel"}) texts.Child(name).SetActive(change.IsLevelUp());

    EXPBar& fill = *expBar.Get<EXPBar>("EXPFill");
    fill.levelUp = change.IsLevelUp();
    fill.setFillRatio(change.from.fill);
    // The target counts whole levels from the old one: going from level 3 to level 5 with a fill
    // of 0.2 gives 2.2. With no level gained it is just the new fill.
    fill.setTargetFillRatio(static_cast<float>(change.to.level - change.from.level) + change.to.fill);
}

/// Two boxes of one kind lie on top of each other. When both have something, each is masked down to its half.
void formatDropBox(Object& box, const std::string& material, int count, bool shared, float numberY) {
    // A count of zero hides the box, though its contents are still filled in below.
    box.SetActive(count != 0);
    box.Get<Mask>()->SetEnabled(shared);
    // The kind's name picks both the child of the box and the number label inside it, so the
    // scene's objects must be named after kMaterialKinds.
    const std::string kind(kMaterialKinds[MaterialWorth(material)]);
    const Object& contents = box.Child(kind);
    formatItemBox(contents, material);
    Label& number = *contents.Get<Label>(fmt::format("Count/{}Number", kind));
    number.SetText(std::to_string(count));
    number.Owner().SetLocalPosition(Vec2(0, numberY));
}

}  // namespace

void LootPane::Gain::Show(int exp, int bonus) const {
    EXPText->SetText(Plus(exp));
    bonusText->SetText(Plus(bonus));
    bonusLabel->SetActive(bonus != 0);
    // The drop is taken from the caption's current position, so each call without a bonus lowers
    // it by another 7.5.
    if (bonus == 0) EXPLabel->SetLocalPosition(EXPLabel->LocalPosition() - Vec3(0, kLoneCaptionDrop, 0));
}

void LootPane::Show(const PlayResult& result) {
    const Rewards& rewards = result.rewards;
    ShowChallenge(result.play.challenge);
    outfit.Show(rewards.exp.outfit, rewards.exp.bonus);
    bond.Show(rewards.exp.bond, rewards.exp.bonus);
    ShowLevels(rewards);
    // Overkill is a share of health: verses at 0.25 and 0.5 beyond zero add up to 0.75 and show as
    // +75. Fractions of a percent are dropped.
    damageDropText->SetText(Plus(FloorToInt(result.tally.overkill * 100)));
    expDropText->SetText(Plus(rewards.excessEXP));
    ShowDrops(rewards);
}

void LootPane::ShowChallenge(const std::optional<Challenge>& challenge) {
    challengePane->SetActive(challenge.has_value());
    // With no challenge the pane is hidden and its texts stay untouched.
    if (!challenge) return;
    challengeText->SetKey(challengePrinter->getChallengeDescription(challenge->ID));
    challengeMultText->SetText(
        fmt::format("{} {}X", GameState::SelectedEvent ? "EXP" : "EXP/DROPS", ShortestText(challenge->multiplier)));
}

void LootPane::ShowLevels(const Rewards& rewards) {
    levelUp = rewards.HasLevelUp();
    formatLevelText(*styleEXPBar, rewards.outfitLevel);
    formatLevelText(*bondEXPBar, rewards.outfitBond);
    formatLevelText(*bondEXPBar2, rewards.folderBond);
    bondEXPBar->Get<Image>("Icon")->sprite = BondFace(rewards.owners.outfit);
    bondEXPBar2->Get<Image>("Icon")->sprite = BondFace(rewards.owners.folder);

    // When folder and outfit have the same owner, both bars would show one bond. The second is
    // hidden and the first moves midway between them: from y 40 and -20, say, to 10.
    if (rewards.owners.folder != rewards.owners.outfit) return;
    bondEXPBar2->SetActive(false);
    bondEXPBar->SetLocalPosition((bondEXPBar->LocalPosition() + bondEXPBar2->LocalPosition()) / 2.f);
}

void LootPane::ShowDrops(const Rewards& rewards) {
    // Each kind takes two neighbouring boxes, kind 2 those at 4 and 5, so the eight boxes serve
    // four kinds at most.
    for (int kind = 0; kind < std::ssize(kMaterialKinds); ++kind) {
        const std::string first = MaterialName(rewards.owners.folder, kind);
        const std::string second = MaterialName(rewards.owners.outfit, kind);
        const int firstCount = rewards.drops.ValueOr(first, 0);
        // With one owner both names are the same material, which must not be shown twice.
        const int secondCount = second == first ? 0 : rewards.drops.ValueOr(second, 0);
        const bool shared = firstCount != 0 && secondCount != 0;
        formatDropBox(*dropBoxes[2 * kind], first, firstCount, shared, -kDropNumberY);
        // A box on its own has its number at -16. When both are filled, the second's goes to 16 so
        // that the two do not overlap.
        formatDropBox(*dropBoxes[2 * kind + 1], second, secondCount, shared, shared ? kDropNumberY : -kDropNumberY);
    }
    crownDrop->SetActive(rewards.crown);
    hasLoot = rewards.crown || !rewards.drops.empty();
}

void LootPane::Reveal() {
    // All three bars are set going, even the second bond bar when it is hidden.
    for (const Ref<Object>& bar : {styleEXPBar, bondEXPBar, bondEXPBar2}) bar->Get<EXPBar>("EXPFill")->animating = true;
    if (hasLoot) Audio::PlayEffect(lootSFX);
    if (!levelUp) return;

    Audio::PlayEffect(levelUpSFX);
    levelUpBanner->SetActive(true);
    // The colour is set anew just before the tween, as it brings the alpha from which the flash
    // fades.
    levelUpFlash->color = FlashColor(Wardrobe::Character());
    Tween(levelUpFlash).Alpha(0, kFlashSeconds);
}

}  // namespace vf
