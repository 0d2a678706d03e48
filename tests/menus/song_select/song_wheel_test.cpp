#include "menus/song_select/wheel/song_wheel.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vf
