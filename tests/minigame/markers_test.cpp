/*
 * Looks for a spawn marker below a level's root: one nested under Floor gives its own place, (1.5,
 * -2), and a level without one gives back the fallback, (7, 8).
 */
#include <gtest/gtest.h>

#include "minigame/actors/markers.h"
#include "support/test_scene.h"

namespace vf {
namespace {

struct Markers : testing::Test, TestScene {};

TEST_F(Markers, ALevelWithoutASpawnMarkerStartsWhereTheFigureStands) {
    const Object& marked = Add(R"(
name: Marked
children:
  - {name: Floor, children: [{name: Start, at: [1.5, -2], Mawaru_Spawnpos: {}}]}
)");
    const Object& bare = Add("{name: Bare, children: [{name: Floor}]}");
    EXPECT_EQ(Mawaru_Spawnpos::In(marked, {7, 8}), Vec2(1.5f, -2));
    EXPECT_EQ(Mawaru_Spawnpos::In(bare, {7, 8}), Vec2(7, 8));
}

}  // namespace
}  // namespace vf
