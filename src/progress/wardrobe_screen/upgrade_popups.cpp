/*
 * Runs the popups in which the player spends an outfit's points and reads about its perks. The
 * upgrade popup shows a ladder for each ranked stat and a pane for PW; choosing a stat opens the
 * confirm popup, which keeps it in `selectedStat` until `levelStat` spends the point and redraws
 * both the scene and the ladders. A perk popup and a help bubble explain what the ranks B, AA and
 * SS bring, with `curHelpID` remembering which bubble is open.
 */
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "core/gates/scene_change.h"
#include "platform/audio/audio.h"
#include "platform/base/numbers.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/wardrobe.h"
#include "progress/wardrobe_screen/outfit_scene.h"
#include "progress/wardrobe_screen/outfit_texts.h"
#include "progress/widgets/badges.h"

namespace vf {
namespace {

// Passed in place of a stat to close a popup that may be open. The toggles return early if it is
// already closed, so this never opens one.
constexpr std::string_view kCloseOnly = "DisableOnly";
constexpr int kPerksPerStat = std::size(kPerkRanks);
constexpr float kLockedPerkAlpha = 0.5f;
constexpr int kGuideDue = 1, kGuidePointsSpent = 3;

/// A stat's ladder hangs down its pane. It has rungs from C on, and those that bring a perk are big.
constexpr std::string_view kRungs[] = {"C", "B", "A", "AA", "S", "SS"};
// `kRungs` has to follow the ranks without a gap, since a rung's rank is this plus its position.
constexpr int kFirstRung = static_cast<int>(OutfitRank::C);
constexpr float kLadderTop = 42, kRungPitch = 80, kBesideSmallRung = 27, kBesideBigRung = 41;

/// The help bubble points at a grid of the big rungs, with a column for each stat.
const Vec2 kFirstPerk{-124, 88}, kPerkPitch{97, -2 * kRungPitch};
constexpr float kBubbleGap = 10;

// "AA" is at position 3, so with C as rank 2 it gives rank 5.
int RankNamed(std::string_view rung) { return kFirstRung + static_cast<int>(std::ranges::find(kRungs, rung) - kRungs); }
// With C as 2 this picks 3, 5 and 7, which are B, AA and SS. It has to agree with `kPerkRanks`.
bool BringsPerk(int rank) { return rank > kFirstRung && rank % 2 == 1; }
bool IsRanked(std::string_view stat) { return std::ranges::count(kRankStats, stat) > 0; }
Sprite StatLabel(std::string_view stat) { return Sprite::Load(fmt::format("wardrobe/{}Label", stat)); }

void ShowLadder(const Object& pane, const Outfit& outfit, std::string_view stat) {
    const int base = outfit.getBaseStat(stat);
    // This marks the base rank, while the grade and the rungs below follow the current one. A base
    // of 3 is a big rung, so it sits at x = 41, y = 42 - 240 = -198.
    pane.Child("Yatteru").SetLocalPosition(
        Vec2(BringsPerk(base) ? kBesideBigRung : kBesideSmallRung, kLadderTop - kRungPitch * static_cast<float>(base)));
    pane.Child("CapLine").SetActive(!outfit.canSS(stat));
    pane.Get<Image>("CurrentGrade")->sprite = RankSprite(OutfitRank{outfit.getStat(stat)});

    for (const std::string_view rung : kRungs) {
        const bool reached = outfit.getStat(stat) >= RankNamed(rung);
        pane.Get<Image>(fmt::format("{}Line", rung))->SetEnabled(reached);
        // The sprite name combines both tests: a reached B of HP loads `wardrobe/HPBigNode`, an
        // unreached C `wardrobe/offSmallNode`.
        pane.Get<Image>(fmt::format("{}Tick", rung))->sprite = Sprite::Load(
            fmt::format("wardrobe/{}{}Node", reached ? stat : "off", BringsPerk(RankNamed(rung)) ? "Big" : "Small"));
    }
}

void ShowPowerStep(const Object& pane, const Outfit& outfit) {
    const int power = outfit.PW() + outfit.calculateStoryBuffs();
    pane.Get<Label>("PWCurrentGrade")->SetText(FormatNumber(power, "00"));
    // The preview stops at `kMaxPW`, even if a full point would go beyond it.
    pane.Get<Label>("PWNextGrade")->SetText(FormatNumber(std::min(power + Outfit::kPWPerPoint, Outfit::kMaxPW), "00"));
}

void ShowRankStep(const Object& pane, const Outfit& outfit, std::string_view stat) {
    const int rank = outfit.getStat(stat);
    pane.Get<Image>("Label")->sprite = StatLabel(stat);
    pane.Get<Image>("CurrentGrade")->sprite = RankSprite(OutfitRank{rank});
    // A maxed stat shows its own grade again instead of a rank it cannot reach.
    pane.Get<Image>("NextGrade")->sprite = RankSprite(OutfitRank{outfit.isMaxed(stat) ? rank : rank + 1});
}

}  // namespace

void OutfitScene::toggleUpgradePopup() {
    if (SceneChange::BlocksInput()) return;
    // The bubble closes both when the popup opens and when it closes, so no old help is left over.
    CloseHelp();
    if (Flip(*upgradePopup)) return updateUpgradePopupVisuals();

    // Only closing gets this far. The guide appears if its stage is 1 and PW cannot be levelled
    // any more; saving stage 3 keeps it from coming back.
    if (SaveManager::save.RailroadOutfit != kGuideDue || Wardrobe::Outfit().canLevel("PW")) return;
    railroadOutfitPopup2->SetActive(true);
    SaveManager::save.RailroadOutfit = kGuidePointsSpent;
    SaveManager::SaveData();
}

void OutfitScene::updateUpgradePopupVisuals() {
    const Outfit& outfit = Wardrobe::Outfit();
    const Object& panes = upgradePopup->Child("UpgradePane");
    panes.Get<Label>("Points")->SetText(FormatNumber(outfit.StatPoints(), "0"));
    for (const std::string_view stat : kRankStats) {
        const Object& pane = panes.Child(fmt::format("{}Pane", stat));
        ShowLadder(pane, outfit, stat);
        pane.Child("UpgradeButton").SetActive(outfit.canLevel(stat));
    }
    const Object& powerPane = panes.Child("PWPane");
    ShowPowerStep(powerPane, outfit);
    for (const char* name : {"PWNextGrade", "Arrow", "UpgradeButton"})
        powerPane.Child(name).SetActive(outfit.canLevel("PW"));
}

void OutfitScene::toggleUpgradeConfirmPopup(std::string stat) {
    if (stat == kCloseOnly && !upgradeConfirmPopup->IsActive()) return;
    if (!Flip(*upgradeConfirmPopup)) return;
    // `levelStat` takes no argument and spends the point on whatever is stored here.
    selectedStat = std::move(stat);

    const Outfit& outfit = Wardrobe::Outfit();
    const Object& pane = upgradeConfirmPopup->Child("ConfirmPane");
    pane.Get<Label>("CurrentCount")->SetText(FormatNumber(outfit.StatPoints(), "0"));
    pane.Get<Label>("PostCount")->SetText(FormatNumber(outfit.StatPoints() - 1, "0"));
    pane.Child("UpgradeButton").SetActive(outfit.canLevel(selectedStat));

    const bool ranked = IsRanked(selectedStat);
    // The pane holds both sets of widgets, such as "Label" and "PWLabel", and shows one. The names
    // are `std::string` because "PW" could not be added to a plain literal.
    for (const std::string name : {"Label", "CurrentGrade", "NextGrade"}) {
        pane.Child(name).SetActive(ranked);
        pane.Child("PW" + name).SetActive(!ranked);
    }
    if (ranked)
        ShowRankStep(pane, outfit, selectedStat);
    else
        ShowPowerStep(pane, outfit);
}

void OutfitScene::levelStat() {
    if (SceneChange::BlocksInput()) return;
    // The sound depends on the point being spent, but the popup closes and everything is redrawn
    // either way.
    if (Wardrobe::Outfit().spendPoint(selectedStat)) Audio::PlayEffect(sounds.upgradeSFX);
    updateVisuals();
    upgradeConfirmPopup->SetActive(false);
    updateUpgradePopupVisuals();
}

void OutfitScene::toggleUpgradePerkPopup(std::string stat) {
    if (stat == kCloseOnly && !upgradePerkPopup->IsActive()) return;
    if (!Flip(*upgradePerkPopup)) return;

    const Object& pane = upgradePerkPopup->Child("PerkPane");
    if (IsRanked(stat)) pane.Get<Image>("Label")->sprite = StatLabel(stat);
    for (const std::string_view rank : kPerkRanks) {
        Label& text = *pane.Get<Label>(fmt::format("{}Label", rank));
        if (IsRanked(stat)) text.SetKey(PerkText(stat, rank));
        text.SetAlpha(Wardrobe::Outfit().getStat(stat) >= RankNamed(rank) ? 1 : kLockedPerkAlpha);
        // The grade borrows the alpha just given to its text, so the two dim together.
        pane.Get<Image>(fmt::format("{}Grade", rank))->SetAlpha(text.color.a);
    }
}

void OutfitScene::perkHelpPopup(int textIndex) {
    // Choosing the perk whose bubble is open closes it. This path returns before the tick below,
    // as `hideHelpPopup` makes its own.
    if (textIndex == curHelpID) return hideHelpPopup();
    // Index 4 is column 1, row 1: the second stat's AA perk.
    const int column = textIndex / kPerksPerStat, row = textIndex % kPerksPerStat;
    const std::string_view stat = kRankStats.at(column);
    smallTick(false);
    curHelpID = textIndex;

    // It opens towards the middle of the screen.
    const bool opensLeft = column >= std::ssize(kRankStats) / 2;
    helpPopup->SetActive(true);
    // For index 4 this is (-124 + 97 + 10, 88 - 160) = (-17, -72), as the first two columns open
    // to the right.
    helpPopup->SetLocalPosition(kFirstPerk + kPerkPitch * Vec2(column, row) +
                                Vec2(opensLeft ? -kBubbleGap : kBubbleGap, 0));
    helpPopup->Child("ArrowBL").SetActive(!opensLeft);
    helpPopup->Child("ArrowBR").SetActive(opensLeft);

    Object& bubble = helpPopup->Child("Bubble");
    const float halfWidth = bubble.Get<Image>()->size.x / 2;
    // Half the width to one side puts the bubble's edge, not its middle, at the popup's position.
    bubble.SetLocalPosition(Vec2(opensLeft ? -halfWidth : halfWidth, bubble.LocalPosition().y));
    bubble.Get<Label>("Text")->SetKey(PerkText(stat, kPerkRanks[row]));
}

void OutfitScene::hideHelpPopup() {
    smallTick(false);
    CloseHelp();
}

void OutfitScene::CloseHelp() {
    helpPopup->SetActive(false);
    // No perk has index -1, so the same perk can be opened again next time.
    curHelpID = -1;
}

}  // namespace vf
