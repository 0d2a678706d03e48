/*
 * Checks in one table of cases which tier a title gets from its name and a level.
 */
#include <gtest/gtest.h>

#include "menus/profile/title_tiers.h"

namespace vf {
namespace {

TEST(TitleTier, FollowsTheExactNameOrTheConquerorsLevel) {
    struct Case {
        const char* name;
        float level;
        int tier;
    };
    // The level matters for the bare name; a number within the name outranks it, so Lv.9 stays at
    // 2 despite level 12. Case and blanks count, and unlisted names get 0.
    for (const Case& each : {Case{"Conqueror", 9.5f, 2},
                             {"Conqueror", 10, 6},
                             {"Conqueror Lv.9", 12, 2},
                             {"Conqueror Lv.10", 0, 6},
                             {"Bit Crusher", 0, 1},
                             {"BIT CRUSHER", 0, 10},
                             {"  ", 0, 7},
                             {"Unheard Of", 0, 0},
                             {"", 0, 0}})
        EXPECT_EQ(TitleTier(each.name, each.level), each.tier) << each.name;
}

}  // namespace
}  // namespace vf
