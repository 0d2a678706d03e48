/*
 * Checks the rules for damage, bursts and bonuses by dressing the player in an outfit, setting its
 * ranks and asking for the resulting value. Those tests share a fixture that starts from a loaded
 * wardrobe. The last two tests need no game state: they check the order of animation frames and
 * the shape of a beam.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "avatar/beams/beam_curve.h"
#include "avatar/body/avatar_figure.h"
#include "avatar/bursts/burst_rules.h"
#include "avatar/player.h"
#include "core/state/game_state.h"
#include "progress/wardrobe/wardrobe.h"
#include "support/fresh_game.h"

namespace vf {
namespace {

class AvatarRules : public FreshGame {
protected:
    AvatarRules() { Wardrobe::EnsureLoaded(); }
    // The flag is static, so a burst left on by one test would otherwise reach the next.
    ~AvatarRules() override { Player::characterBurst = false; }

    // Returns the stats of the outfit just put on by reference, so a test can write ranks straight
    // into them. The outfit must be set first, since `Outfit()` is asked for the one in use.
    static StatTable& Wear(std::string_view character, std::string_view outfit = "Stage") {
        Wardrobe::setTempOutfit(character, outfit);
        return Wardrobe::Outfit().totalStats;
    }
};

TEST_F(AvatarRules, DamageFollowsTypeRankAndChallenge) {
    using enum DamageType;
    struct Case {
        int rank;
        DamageType type;
        std::string challenge;
        int damage;
    };
    // At rank 4 a half note costs 26, half of a note's 52, and GlassJaw triples the note to 156.
    // Critical and Discord mirror each other: bullet and mine cost 400 and 200 under one, 200 and
    // 400 under the other. DoubleTap stops a note at 999, one short of Void.
    const Case cases[] = {{4, HalfNote, "", 26},       {4, Note, "", 52},
                          {4, HalfMine, "", 100},      {1, Mine, "", 260},
                          {7, Bullet, "", 140},        {0, HalfNote, "", 1000},
                          {7, VoidNote, "", 1000},     {4, Bullet, "Critical", 400},
                          {4, Mine, "Critical", 200},  {4, Mine, "Discord", 400},
                          {4, Bullet, "Discord", 200}, {4, Note, "GlassJaw", 156},
                          {4, Note, "DoubleTap", 999}, {4, Void, "DoubleTap", 1000}};
    for (const Case& c : cases) {
        Wear("Joker")["HP"] = c.rank;
        GameState::CurrentChallenge = Challenge{.ID = c.challenge};
        EXPECT_EQ(Player::getDamageValue(c.type), c.damage) << static_cast<int>(c.type) << " " << c.challenge;
    }
}

TEST_F(AvatarRules, GracesBurstSoftensHitsAndVimHardensThem) {
    StatTable& stats = Wear("Grace");
    stats["HP"] = 4;
    Player::characterBurst = true;
    for (const auto& [rank, damage] : {std::pair{4, 200}, {5, 150}, {6, 130}}) {
        stats["SPC"] = rank;
        EXPECT_EQ(Player::getDamageValue(DamageType::Bullet), damage) << rank;
    }
    // The burst does not soften Void.
    EXPECT_EQ(Player::getDamageValue(DamageType::Void), 1000);

    // The test leaves the burst flag on, yet a note costs 156 here, three times the 52 expected at
    // the same HP rank above.
    Wear("Zadadu", "No Name")["HP"] = 4;
    EXPECT_EQ(Player::getDamageValue(DamageType::Note), 156);
    EXPECT_EQ(Player::getDamageValue(DamageType::Mine), 400);
}

TEST_F(AvatarRules, TheOutfitDecidesTheBurstAndItsLength) {
    using enum BurstKind;
    struct Case {
        const char *character, *outfit;
        int rank;
        BurstKind kind;
        std::optional<float> beats;
    };
    // Rank 0 turns Grace's burst into SelfDestruct. Hakuno at rank 7 gets 16 or 32 beats depending
    // on the outfit. `{}` expects no length at all, which differs from a length of 0.
    const Case cases[] = {{"Grace", "Stage", 4, Grace, 8},
                          {"Grace", "Stage", 7, Grace, 32},
                          {"Grace", "Stage", 0, SelfDestruct, {}},
                          {"Sera", "Dragon Maiden", 7, Novi, 4},
                          {"Hakuno", "Black Cat Blaster", 7, Blaster, 16},
                          {"Hakuno", "Stage", 7, Hakuno, 32},
                          {"Hitori", "Stage", 1, Hitori, {}}};
    for (const Case& c : cases) {
        Wear(c.character, c.outfit)["SPC"] = c.rank;
        EXPECT_EQ(BurstKindInUse(), c.kind) << c.character << " " << c.outfit;
        EXPECT_EQ(BurstBeats(c.kind), c.beats) << c.character << " " << c.outfit;
    }
}

TEST_F(AvatarRules, AGoldStarAtTheTopTecRankOrAngelModeGivesTheBestBonus) {
    StatTable& stats = Wear("Sera");
    stats["SPC"] = 2;
    stats["TEC"] = 7;
    EXPECT_EQ(ValueOf(kNoviExplosionCap), 1000);
    GameState::CurrentStar() = Star::GOLD;
    EXPECT_EQ(ValueOf(kNoviExplosionCap), 3000);

    // With both ranks at 0, angel mode alone has to give the top bonus, and the burst must be
    // Sera's rather than the SelfDestruct that rank 0 gave Grace.
    stats["SPC"] = stats["TEC"] = 0;
    GameState::GameMode = "angel";
    EXPECT_EQ(ValueOf(kNoviExplosionCap), 3000);
    EXPECT_EQ(BurstKindInUse(), BurstKind::Sera);
    // Of the 4000 above the cap, only about 196 still count.
    EXPECT_NEAR(SoftCapped(5000, 1000), 1196.34f, 0.01f);
}

TEST(AvatarFigure, FramesPlayForwardsAndBack) {
    std::vector<int> shown;
    // Samples the middle of each sixtieth of a second, so that rounding cannot tip a time into the
    // neighbouring frame. Four frames repeat after six steps, as neither end is shown twice.
    for (float frame = 0.5f; frame < 8; ++frame) shown.push_back(AvatarFigure::FrameAt(frame / 60, 4));
    EXPECT_EQ(shown, (std::vector{0, 1, 2, 3, 2, 1, 0, 1}));
    // A single frame has nothing to swing between, so it must stay at 0.
    EXPECT_EQ(AvatarFigure::FrameAt(1, 1), 0);
}

TEST(BeamCurve, BowsToTheRightAndStopsShortUnlessItIsTooShortToBend) {
    std::vector<Vec2> points;
    BeamCurve({0, 0}, {0, 4}, 0.75f, 0.5f).TraceBody(points);
    // The middle point carries the full bow of 0.75, and the ends lie 0.4 inside the 4 units.
    EXPECT_NEAR(points[points.size() / 2].x, 0.75f, 1e-5f);
    EXPECT_NEAR(points.front().y, 0.4f, 1e-5f);
    EXPECT_NEAR(points.back().y, 3.6f, 1e-5f);

    // Too short to bend, so two points make a straight line. The count also shows that TraceBody
    // replaces the points of the earlier trace instead of adding to them.
    BeamCurve({0, 0}, {0, 1.5f}, 0.75f, 0.1f).TraceBody(points);
    EXPECT_EQ(points.size(), 2u);
    // A beam without length has no direction, and must still give its own position rather than an
    // invalid number.
    BeamCurve({1, 1}, {1, 1}, 0.75f, 0).TraceBody(points);
    EXPECT_EQ(points.front(), Vec2(1, 1));
}

}  // namespace
}  // namespace vf
