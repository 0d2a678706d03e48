/*
 * Puts the coin button into a scene, changes the wardrobe's records and reads the labels back
 * after two frames, for a full balance, a running refill and one that is due.
 */
#include "menus/coins/coinz_displays.h"

#include <chrono>

#include <gtest/gtest.h>

#include "platform/text/label.h"
#include "progress/wardrobe/wardrobe.h"
#include "support/fresh_game.h"
#include "support/test_scene.h"

namespace vf {
namespace {

using namespace std::chrono_literals;
using CoinButton = FreshGame;

// A negative wait puts the due time in the past.
void RefillIn(std::chrono::seconds wait) {
    const Date due = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now()) + wait;
    Wardrobe::wardrobeRecords->localCollectionTime = TimeManager::ToMilliseconds(due);
    Wardrobe::wardrobeRecords->nextCollectionTime = TimeManager::ToMilliseconds(due);
}

TEST_F(CoinButton, CountsDownToAFullBalanceAndWaitsForNetworkTime) {
    const TestScene scene;
    const Object& button = TestScene::Add("{use: select/coin_button}");
    const auto shown = [&] {
        TestScene::Frames(2);
        return button.Get<Label>("Count")->Text() + " " + button.Get<Label>("Timer")->Text();
    };
    EXPECT_EQ(shown(), "4/4 MAX");

    Wardrobe::wardrobeRecords->bronzeCoinz = 2;
    RefillIn(1h + 50s);
    // The timer runs to the full balance, not to the next coin an hour away. The 50 spare seconds
    // keep the minutes from dropping while the frames run.
    EXPECT_EQ(shown(), "2/4 REFILL 06:00");
    // 0.7 is two coins and four fifths of a third, out of four: 2.8 / 4.
    EXPECT_NEAR(button.Child("Bar/Mask").LocalPosition().x, 109 * 0.7f - 117, 0.1f);

    Wardrobe::addSilverCoinz(15);
    RefillIn(-1s);
    // The coin that is due is not added yet, so the count stays at 2.
    EXPECT_EQ(shown(), "2+15 READY");
}

}  // namespace
}  // namespace vf
