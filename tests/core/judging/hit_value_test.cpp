/*
 * Checks the damage of a hit by judgment, ranks and abilities, and then the strike behind it
 * during character bursts. DamageOf yields the final number, while StrikeOf yields a base, a
 * multiplier and a beam width.
 */
#include "core/judging/hit_value.h"

#include <gtest/gtest.h>

namespace vf {
namespace {

using enum Judgment;

TEST(HitValue, FollowsJudgmentAndRanks) {
    const struct {
        Striker striker;
        Judgment judge;
        float damage;
    } cases[] = {
        {{.atk = 4}, S_RADIANT, 148.148f},
        {{.atk = 4, .spc = 3}, OK, 170.370f},
        {{.atk = 4, .tec = 4}, RADIANT, 129.630f},
        {{.atk = 0, .tec = 2}, SPARK, 50},
        {{.atk = 0, .ability = "Onslaught"}, RADIANT, 100},
        {{.atk = 0, .angel = true}, OK, 250},
        {{.atk = 0, .tec = 7, .goldStar = true}, OK, 250},
        {{.atk = 7, .characterBurst = true}, OK, 250},
        {{.hp = 5, .atk = 0, .life = 500}, S_RADIANT, 105},
    };
    // The expected values are rounded to three decimals, so the tolerance has to cover that
    // rounding.
    for (const auto& c : cases) EXPECT_NEAR(DamageOf({}, c.judge, c.striker), c.damage, 1e-3) << &c - cases;
}

TEST(HitValue, CharacterBurstsChangeTheStrike) {
    const struct {
        Striker striker;
        float damage, beamWidth;
    } cases[] = {
        {{.spc = 5, .outfitCharacter = "Hakuno", .ability = "Blaster"}, 250, 1.5f},
        {{.spc = 5, .outfitCharacter = "Hakuno", .ability = "Blaster", .angel = true}, 135, 1.5f},
        {{.spc = 4, .outfitCharacter = "Hakuno"}, 40, 0.7f},
        {{.spc = 5, .outfitCharacter = "Hakuno"}, 70, 0.85f},
        {{.outfitCharacter = "Hakuno", .ability = "Intensity"}, 0, 0.5f},
        {{.spc = 5, .outfitCharacter = "Hakuno", .ability = "Intensity", .docked = false}, 154, 1},
        {{.spc = 2, .outfitCharacter = "Hakuno", .ability = "Unbeatable"}, 120, 1},
        {{.spc = 6, .character = "Hitori", .ability = "Reactor"}, 180, 1},
        {{.spc = 6, .character = "Hitori", .life = 1}, 100, 1},
        {{.character = "Zadadu", .ability = "Reactor", .life = 200}, 160, 1},
        {{.character = "Zadadu", .ability = "Reactor"}, 100, 1},
    };
    // Each case is copied because the burst flag is switched on halfway: the same striker must
    // have a base of 100 before it. Only the product of base and multiplier is compared, so how
    // they share the damage is left open.
    for (auto c : cases) {
        EXPECT_EQ(StrikeOf(c.striker, true).base, 100) << "outside a burst";
        c.striker.characterBurst = true;
        const Strike strike = StrikeOf(c.striker, true);
        EXPECT_NEAR(strike.base * strike.multiplier, c.damage, 1e-3);
        EXPECT_EQ(strike.beamWidth, c.beamWidth) << c.damage;
    }
}

}  // namespace
}  // namespace vf
