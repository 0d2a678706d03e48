/*
 * Checks what the wardrobe screen shows and how its burn counter behaves. The counter is driven by
 * hand with fixed time steps; the other tests load the packaged outfits first and ask for the
 * texts, art and notice that belong to them.
 */
#include <gtest/gtest.h>

#include "platform/render/renderer.h"
#include "progress/wardrobe/wardrobe.h"
#include "progress/wardrobe_screen/burn_plan.h"
#include "progress/wardrobe_screen/outfit_texts.h"
#include "progress/widgets/outfit_art.h"
#include "support/fresh_game.h"
#include "support/test_scene.h"

namespace vf {
namespace {

TEST(BurnCounter, RepeatsEverFasterUpToWhatIsHeld) {
    BurnCounter counter(0, 100);
    const auto hold = [&](int frames) {
        while (frames-- > 0) counter.Move(counter.Repeat(0.01f));
        return counter.Count();
    };
    EXPECT_FALSE(counter.Move(-1));
    counter.Press(1);
    // Press alone moves nothing, and neither do the first 0.29 seconds of holding. After one
    // second about 20 are counted, and 1.2 seconds more reach the limit of 100, where the counter
    // stops.
    EXPECT_EQ(hold(29), 0);
    EXPECT_NEAR(hold(71), 20, 1);
    EXPECT_EQ(hold(120), 100);

    counter.Press(-10);
    counter.Release();
    EXPECT_EQ(hold(100), 100);
}

using WardrobeScreen = FreshGame;

TEST_F(WardrobeScreen, EveryOutfitHasItsTextsAndPortraits) {
    Wardrobe::EnsureLoaded();
    // OutfitAt returns null past the last position, which ends the loop.
    for (int position = 0; Outfit* outfit = Wardrobe::OutfitAt(position); ++position) {
        for (const bool other : {false, true}) {
            const OutfitTexts texts = TextsOf(*outfit, other, other ? MetaStatus::BOTH : MetaStatus::ZADADU);
            for (const auto& text : {texts.description, texts.passiveName, texts.passive, texts.burstName, texts.burst})
                EXPECT_TRUE(Locale::Has(text.key)) << text.key;
            EXPECT_EQ(texts.description.key == "outfits.stage", outfit->IsStageOutfit()) << outfit->name;
            EXPECT_EQ(texts.passive.key == "abilities.passive_nostalgia", outfit->ability == "Nostalgia");
            outfit->artID = other;
            EXPECT_TRUE(ArtOf(*outfit, other).sprite) << outfit->name;
        }
    }
}

TEST_F(WardrobeScreen, ATwinInTheOtherOnesOutfitBringsTheirOwnBurst) {
    Wardrobe::EnsureLoaded();
    const Outfit& drip = *Wardrobe::getOutfitByName("Zadadu", "Nuclear Drip");
    EXPECT_EQ(TextsOf(drip, false, MetaStatus::BOTH).passive.key, "abilities.passive_reactorZadadu");
    // The passive goes with the outfit, but the burst goes with the wearer.
    EXPECT_EQ(TextsOf(drip, true, MetaStatus::BOTH).burst.key, "abilities.burst_Hitori");
    EXPECT_EQ(ShownPW(*Wardrobe::getOutfitByName("Zadadu", "Crimson Heat"), true), 0);
}

TEST_F(WardrobeScreen, AWaitingPointPulsesItsNoticeBetweenAFifthAndFullAlpha) {
    Wardrobe::EnsureLoaded();
    const TestScene scene;
    Wardrobe::Outfit().gainEXP(1500);
    const Renderer& notice = *scene.Add("{Image: {}, StatNotif: {}}").Get<Renderer>();
    float least = 1, most = 0;
    // The 130 frames are enough to reach both ends of the pulse; red stays at 1, so alpha alone
    // carries it.
    for (int frame = 0; frame < 130; ++frame) {
        TestScene::Frames();
        EXPECT_EQ(notice.color.r, 1);
        least = std::min(least, notice.color.a), most = std::max(most, notice.color.a);
    }
    EXPECT_NEAR(least, 0.2f, 0.01f);
    EXPECT_NEAR(most, 1, 0.01f);
}

}  // namespace
}  // namespace vf
