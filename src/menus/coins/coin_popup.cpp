/*
 * Lets the player pick the coin that pays for the coming play, and previews the balance after it.
 * Open resets the boxes and the remembered choice, then checks coinz if there are any. Check marks
 * one box, reveals the play button and calls ShowCounts, which stores the choice in `shownChoice`.
 * Refresh reads it back to redraw the counts when balances change. No coin is spent here.
 */
#include "menus/coins/coin_popup.h"

#include <string>

#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

constexpr std::string_view kCoinzBox = "LowCheck";
constexpr std::string_view kGoldBox = "HighCheck";

constexpr float kChoicesY = -25;
constexpr float kJapaneseChoicesY = -30;

/// Of the kind that would be spent next.
int CoinzAtHand() { return Wardrobe::BronzeCoinz() > 0 ? Wardrobe::BronzeCoinz() : Wardrobe::SilverCoinz(); }

}  // namespace

void CoinPopup::Describe(Schema<CoinPopup>& s) {
    s.Field("pane", &CoinPopup::pane);
    s.Field("bronzeCoinzSprite", &CoinPopup::bronzeCoinzSprite);
    s.Field("silverCoinzSprite", &CoinPopup::silverCoinzSprite);
    s.Field("checkboxOff", &CoinPopup::checkboxOff);
    s.Field("checkboxOn", &CoinPopup::checkboxOn);
    s.Operation("Refresh", &CoinPopup::Refresh);
}

Payment CoinPopup::Open(bool canPlay) {
    Owner().SetActive(true);
    MakeRoomForLanguage();
    pane->Get<Button>("PlayButton")->interactable = canPlay;
    // Hidden until Check has a choice to play with.
    pane->Child("PlayButton").SetActive(false);
    Uncheck(kCoinzBox);
    Uncheck(kGoldBox);
    // Refresh shows the counts for this value, so a choice left from the last opening would still
    // be deducted.
    shownChoice = Payment::None;
    Refresh();
    // Without coinz the result is None even if there is gold: a gold coin is not chosen unasked.
    return CoinzAtHand() > 0 ? Check(kCoinzBox) : Payment::None;
}

Payment CoinPopup::Check(std::string_view boxName) {
    // A name other than "LowCheck" counts as gold.
    const Payment choice = boxName == kCoinzBox ? Payment::Coinz : Payment::Gold;
    Mark(kCoinzBox, choice == Payment::Coinz);
    Mark(kGoldBox, choice == Payment::Gold);
    pane->Child("PlayButton").SetActive(true);
    ShowCounts(choice);
    return choice;
}

void CoinPopup::Refresh() {
    pane->Get<Button>(kCoinzBox)->interactable = CoinzAtHand() > 0;
    pane->Get<Button>(kGoldBox)->interactable = Wardrobe::GoldCoinz() > 0;
    ShowCounts(shownChoice);
}

void CoinPopup::ShowCounts(Payment choice) {
    shownChoice = choice;
    const auto show = [this](std::string_view now, std::string_view after, int held, bool spent) {
        pane->Get<Label>(now)->SetText(std::to_string(held));
        // Holding 3 and spending one shows 3 and 2; holding 0 shows 0 twice, not -1.
        pane->Get<Label>(after)->SetText(std::to_string(spent && held > 0 ? held - 1 : held));
    };
    // The picture follows the same rule as CoinzAtHand: with 0 bronze and 2 silver it is silver,
    // and paying so shows 2 and 1.
    pane->Get<Image>("CoinzImage")->sprite = Wardrobe::BronzeCoinz() > 0 ? bronzeCoinzSprite : silverCoinzSprite;
    show("CurrentCount", "PostCount", CoinzAtHand(), choice == Payment::Coinz);
    show("CurrentGold", "PostGold", Wardrobe::GoldCoinz(), choice == Payment::Gold);
}

void CoinPopup::Mark(std::string_view boxName, bool on) {
    const Object& box = pane->Child(boxName);
    box.Get<Image>()->sprite = on ? checkboxOn : checkboxOff;
    box.Child("Mark").SetActive(on);
}

void CoinPopup::MakeRoomForLanguage() {
    const float y = SaveManager::save.Locale == "ja" ? kJapaneseChoicesY : kChoicesY;
    for (const char* name : {"LowCheck", "HighCheck", "LowDesc", "HighDesc"}) {
        Object& part = pane->Child(name);
        part.SetLocalPosition(Vec2(part.LocalPosition().x, y));
    }
}

}  // namespace vf
