/*
 * Runs the profile popup. Opening it fills the two name fields from the save, builds a plate for
 * each title that may be shown, fits the panel to the headers on hand and draws the current
 * choices. While it is open, accepted names go straight into the save's fields, and header and
 * rating into the wardrobe. There is no update step, so a change of header or rating has to call
 * UpdateVisuals itself.
 */
#include "menus/profile/title_manager.h"

#include <algorithm>
#include <iterator>

#include "core/state/game_state.h"
#include "menus/options/choice.h"
#include "menus/profile/title_display.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/describe.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text_field.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

constexpr int kPlatesPerColumn = 4;
// From one plate to the next: x by column, y by row, negative because rows run downwards.
constexpr Vec2 kPlateSpacing{180, -70};
constexpr float kTopRowY = 102.5f, kGridMargin = 20;

/// In pixels: the panel's height, and where the body and the rating row sit. Without a choice of headers their row is
/// left out and the panel is shorter, with the body's top at the same place inside it.
struct Layout {
    float height, contentY, ratingY;
};
// Without the header row the panel loses 88 pixels: contentY falls by half of that, from 55 to 11,
// and ratingY rises by all of it, from -98 to -10.
constexpr Layout kWithHeaders{610, 55, -98}, kWithoutHeaders{522, 11, -10};
constexpr float kPanelWidth = 490;

/// These cannot be earned by playing, so only their owners see them.
bool IsSecret(const std::string& title) { return title == "Verixmakers" || title == "Beta Tester"; }

bool IsScreenReady() { return GameState::assetsLoaded && !GameState::GatesClosed; }

}  // namespace

void TitleManager::Describe(Schema<TitleManager>& s) {
    s.Field("sfx", &TitleManager::sfx);
    s.Field("bigTickSFX", &TitleManager::bigTickSFX);
    s.Field("titleScreen", &TitleManager::titleScreen);
    s.Field("titles", &TitleManager::titles);
    s.Field("titleButtonPrefab", &TitleManager::titleButtonPrefab);
    s.Field("titlePane", &TitleManager::titlePane);
    s.Field("usernameInput", &TitleManager::usernameInput);
    s.Field("jokerNameInput", &TitleManager::jokerNameInput);
    s.Field("mainPane", &TitleManager::mainPane);
    s.Field("contentPane", &TitleManager::contentPane);
    s.Field("headerPane", &TitleManager::headerPane);
    s.Field("uraPane", &TitleManager::uraPane);
    s.Field("onButton", &TitleManager::onButton);
    s.Field("offButton", &TitleManager::offButton);
    s.Field("headerImage", &TitleManager::pictures, &ProfilePictures::headerImage);
    s.Field("headerImages", &TitleManager::pictures, &ProfilePictures::headerSprites);
    s.Field("hzImage", &TitleManager::pictures, &ProfilePictures::hzImage);
    s.Field("hzSprite", &TitleManager::pictures, &ProfilePictures::hzSprite);
    s.Field("uraSprite", &TitleManager::pictures, &ProfilePictures::uraSprite);
    s.Operation("togglePopup", &TitleManager::togglePopup);
    s.Operation("setUsername", &TitleManager::setUsername);
    s.Operation("setJokerName", &TitleManager::setJokerName);
    s.Operation("decrementHeader", &TitleManager::decrementHeader);
    s.Operation("incrementHeader", &TitleManager::incrementHeader);
    s.Operation("toggleUra", &TitleManager::toggleUra);
    s.Operation("bigTick", &TitleManager::bigTick);
}

void TitleManager::togglePopup() {
    if (!IsScreenReady()) return;
    bigTick();
    titleScreen->SetActive(!IsOpen());
    // IsOpen() now tells the new state. On closing there is nothing to fill, only the wardrobe to
    // save.
    if (!IsOpen()) return Wardrobe::saveWardrobeData();

    usernameInput->SetText(SaveManager::save.Username);
    jokerNameInput->SetText(SaveManager::save.JokerName);
    // Afresh each time, since this screen or a cloud load may have brought new titles.
    populateTitlePopup();
    LayOut();
    UpdateVisuals();
}

void TitleManager::populateTitlePopup() {
    titlePane->DestroyChildren();
    int count = 0;
    for (const std::string& title : titles) {
        // Skipped before count goes up, so a hidden title leaves no gap in the grid.
        if (IsSecret(title) && !Wardrobe::hasTitle(title)) continue;
        Object& plate = titleButtonPrefab.Instantiate(titlePane);
        // Integer division fills each column from the top before starting the next. The sixth
        // plate, with count 5, gets column 1 and row 1, and so stands at x = 20 + 90 + 180 = 290
        // and y = 102.5 - 70 = 32.5.
        const Vec2 cell(count / kPlatesPerColumn, count % kPlatesPerColumn);
        plate.name = title;
        plate.SetLocalPosition(Vec2(kGridMargin + kPlateSpacing.x / 2, kTopRowY) + cell * kPlateSpacing);
        plate.Get<TitleDisplay>()->changeButtonName(title);
        plate.Get<Button>()->onClick.Listen(this, [this] { bigTick(); });
        ++count;
    }
    // Rounds up to whole columns: 9 plates give 8 / 4 + 1 = 3, and a length of 40 + 3 * 180 = 580.
    // With no plates, -1 / 4 is 0, which still leaves room for one column.
    const int columns = (count - 1) / kPlatesPerColumn + 1;
    titlePane->GetInParents<ScrollView>()->length = 2 * kGridMargin + static_cast<float>(columns) * kPlateSpacing.x;
}

void TitleManager::LayOut() {
    const bool choiceOfHeaders = Wardrobe::getHeaderList().size() > 1;
    const Layout& layout = choiceOfHeaders ? kWithHeaders : kWithoutHeaders;
    headerPane->SetActive(choiceOfHeaders);
    mainPane->size = {kPanelWidth, layout.height};
    contentPane->SetLocalPosition(Vec2(0, layout.contentY));
    uraPane->SetLocalPosition(Vec2(0, layout.ratingY));
}

void TitleManager::UpdateVisuals() {
    pictures.Show();
    ShowChoice({offButton, onButton}, Wardrobe::UraHZ());
}

void TitleManager::setUsername(const std::string& input) {
    if (!input.empty()) SaveManager::save.Username = input;
    // Written back in either case, so that after an empty input the field shows the stored name
    // again.
    usernameInput->SetText(SaveManager::save.Username);
}

void TitleManager::setJokerName(const std::string& input) {
    // Unlike the username, this name is also checked against those that GameState bans.
    if (!input.empty() && !GameState::IsBannedName(input)) SaveManager::save.JokerName = input;
    jokerNameInput->SetText(SaveManager::save.JokerName);
}

void TitleManager::TurnHeader(int direction) {
    const std::vector<int>& headers = Wardrobe::getHeaderList();
    const auto position = std::ranges::find(headers, Wardrobe::Header()) - headers.begin();
    // Adding the size keeps the sum from going negative: with 3 headers, turning back from
    // position 0 gives (0 - 1 + 3) % 3 = 2, the last one. A header that is not in the list counts
    // as position 3, so turning forward gives (3 + 1 + 3) % 3 = 1. The list must hold at least one
    // header.
    Wardrobe::SetHeader(headers[(position + direction + std::ssize(headers)) % std::ssize(headers)]);
    UpdateVisuals();
}

void TitleManager::toggleUra() {
    Wardrobe::SetUraHZ(!Wardrobe::UraHZ());
    UpdateVisuals();
}

void TitleManager::bigTick() {
    // Has its own gate, since a click on a plate comes here without passing through togglePopup.
    if (IsScreenReady()) sfx->PlayOneShot(bigTickSFX, GameState::SFXGain());
}

}  // namespace vf
