/*
 * Checks the arithmetic that turns a scroll distance into slot positions and songs. Place gives a
 * slot's position and cycle, SongAt turns the cycle into a song, and ScrollTo, CentreSlot and Snap
 * lead back from a slot to its scroll.
 */
#include "menus/song_select/wheel/wheel_geometry.h"

#include <cmath>

#include <gtest/gtest.h>

namespace vf::wheel {
namespace {

TEST(WheelGeometry, SongsFollowEachOtherDownTheWheelHoweverFarItTurns) {
    for (const int songCount : {1, 3, 7, 11}) {
        // Steps of 6.25 are exact in binary, so no error builds up.
        for (float scroll = -2000; scroll <= 2000; scroll += 6.25f) {
            for (int slot = 0; slot < kSlots; ++slot) {
                const auto [position, cycle] = Place(slot, scroll);
                // Where the entry would be on an endless strip tells which song it has to show.
                const int place = static_cast<int>(std::lround((225 + scroll - position.y) / kSpacing));
                // The second remainder handles places above the start: with 3 songs, place -1
                // gives song 2.
                ASSERT_EQ(SongAt(slot, cycle, songCount), (place % songCount + songCount) % songCount)
                    << "slot " << slot << " at " << scroll;
                ASSERT_LE(std::abs(position.y), 300);
            }
        }
    }
}

TEST(WheelGeometry, ScrollingToASlotCentresIt) {
    for (const int cycle : {-3, -1, 0, 2}) {
        for (int slot = 0; slot < kSlots; ++slot) {
            const float scroll = ScrollTo(slot, cycle);
            EXPECT_EQ(Place(slot, scroll).position, Vec2(30, 0));
            // A scroll 37 off either way still belongs to the same slot.
            for (const float off : {-37.f, 0.f, 37.f}) {
                EXPECT_EQ(CentreSlot(scroll + off), slot);
                EXPECT_EQ(Snap(scroll + off), scroll);
            }
        }
    }
}

}  // namespace
}  // namespace vf::wheel
