#include "menus/song_select/wheel/song_wheel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "menus/song_select/song_offer.h"
#include "platform/render/draw_queue.h"
#include "platform/ui/image.h"
#include "progress/save/save_manager.h"
#include "support/fresh_game.h"
#include "support/test_scene.h"

namespace vf {
namespace {

// A template without an entry fails the fill, and the wheel stays empty instead of stepping entries it lacks.
TEST(SongWheel, AnEntryThatFailsToLoadLeavesTheWheelEmpty) {
    const TestScene scene;
    Object& holder = TestScene::Add("{name: Wheel, SongWheel: {songButtonPrefab: ui/button, size: [440, 360]}}");
    SongWheel& wheel = *holder.Get<SongWheel>();
    EXPECT_ANY_THROW(wheel.Fill(LoadOffer(SongList::Catalogue().graceSongData)));
    EXPECT_EQ(wheel.Chosen(), nullptr);
    wheel.Step(false);
    wheel.ShowCharts();
    wheel.SetGlow(1);
}

/// The corners of an image's area on the screen.
std::array<Vec2, 4> Corners(const Object& object) {
    const Rect area = object.Get<Image>()->Area();
    const Affine place = ToScreen(object);
    return {place * area.min, place * area.max, place * Vec2(area.min.x, area.max.y),
            place * Vec2(area.max.x, area.min.y)};
}

using SongWheelLooks = FreshGame;

// Each lock's words lie inside the plate of the song that it locks, never in the gap next to another song's, whether
// the entry is highlighted and its title parted or not.
TEST_F(SongWheelLooks, ALocksWordsLieInsideItsOwnPlate) {
    const TestScene scene;
    Object& holder =
        TestScene::Add("{name: Wheel, SongWheel: {songButtonPrefab: select/wheel_entry, size: [440, 360]}}");
    SongWheel& wheel = *holder.Get<SongWheel>();
    wheel.Fill(LoadOffer(SongList::Catalogue().graceSongData));
    int locks = 0;
    for (int frame = 0; frame < 30; ++frame) {
        wheel.Step(false);
        TestScene::Frames();
    }
    for (const Object* entry : holder.Children()) {
        const Object& lock = entry->Child("Locked");
        if (!lock.IsActive()) continue;
        ++locks;
        const Rect plate = entry->Get<Image>()->Area();
        const Affine toPlate = ToScreen(*entry).Inverse();
        for (const char* part : {"Line/Tag", "Line/Icon"})
            for (const Vec2 corner : Corners(lock.Child(part)))
                EXPECT_TRUE(plate.Contains(toPlate * corner)) << entry->name << " " << part;
    }
    EXPECT_GT(locks, 0) << "a first launch locks some of Grace's songs";
}

}  // namespace
}  // namespace vf
