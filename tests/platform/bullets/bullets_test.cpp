/*
 * Fires bullets into sets and steps them, first on a bare BulletSet and then through a
 * DanmakuManager in a test scene. The bare sets are updated by hand with a time step and a field,
 * so positions can be worked out exactly. In the scene, a collider finds the manager's bullets
 * during its fixed update and marks them, and the frames that follow remove them from the count.
 */
#include <gtest/gtest.h>

#include "platform/bullets/danmaku_collider.h"
#include "platform/bullets/danmaku_manager.h"
#include "support/test_scene.h"

namespace vf {
namespace {

constexpr Rect kField{{-5, -5}, {5, 5}};

// Marks a bullet from inside the contact callback, and leaves its removal to the manager. The
// counter would reveal a marked bullet that was reported again.
class Eraser final : public DanmakuCollider {
public:
    int contacts = 0;

private:
    void OnBulletContact(Bullet& bullet, const BulletType&, const std::string&) override {
        bullet.destroyed = true;
        ++contacts;
    }
};

TEST(BulletSet, MovesTurnsAndDropsBulletsKeepingTheirOrder) {
    BulletSet set({});
    set.Fire({0, 0}, 0, 1, 0, kWhite);
    set.Fire({4.5f, 0}, 0, 1, 0, kWhite);
    set.Fire({1, 1}, 0, 2, 90, kWhite);
    // The bullet from x = 4.5 ends at 5.5, outside the field, and is dropped. The third then moves
    // up to index 1; it turns by 90 degrees before it moves, so it goes 2 up from (1, 1).
    set.Update(1, kField);

    ASSERT_EQ(set.Bullets().size(), 2u);
    EXPECT_EQ(set.Bullets()[0].position, Vec2(1, 0));
    EXPECT_LT(glm::distance(set.Bullets()[1].position, Vec2(1, 3)), 1e-5);
}

TEST(BulletSet, AChangeActsOnceAndASteadyTurnForGood) {
    BulletSet set({});
    set.Fire({0, 0}, 0, 0, 0, kWhite);
    // The first update turns the first bullet by 45 + 45 to 90 degrees at speed 1, which takes it
    // to (0, 1). The second adds just the steady 45, giving 135. The steady turn also catches the
    // bullet fired later: 45 + 45 sends it straight up by 2.
    set.pending = {.speed = 1, .turn = 45};
    set.steadyTurn = 45;
    set.Update(1, kField);
    set.Fire({0, 0}, 45, 2, 0, kWhite);
    set.Update(1, kField);
    EXPECT_LT(glm::distance(set.Bullets()[0].position, Vec2(0, 1) + Direction(135)), 1e-5);
    EXPECT_LT(glm::distance(set.Bullets()[1].position, Vec2(0, 2)), 1e-5);
}

TEST(DanmakuManager, ReportsEachBulletThatTouchesUntilItIsDestroyed) {
    const TestScene scene;
    auto& manager = *scene.Add("{DanmakuManager: {bounds: [-5, -5, 5, 5]}}").Get<DanmakuManager>();
    auto& eraser = scene.Add("{at: [1, 0], scale: 2, CircleCollider: {radius: 0.5}}").Add<Eraser>();
    const auto solid = manager.CreateSet({.radius = 0.1f, .scale = 2}), harmless = manager.CreateSet({});
    // The collider reaches 0.5 * 2 = 1 from x = 1 and a bullet 0.1 * 2 = 0.2, so contact ends at x
    // = 2.2, between the last two bullets.
    for (const float x : {1.f, 2.19f, 2.21f}) solid->Fire({x, 0}, 0, 0, 0, kWhite);
    harmless->Fire({1, 0}, 0, 0, 0, kWhite);

    eraser.OnFixedUpdate();
    eraser.OnFixedUpdate();
    EXPECT_EQ(eraser.contacts, 2);
    scene.Frames();
    // Four bullets less the two erased: the one at 2.21, and the one of the default type, which
    // made no contact even at the collider's centre.
    EXPECT_EQ(manager.BulletCount(), 2);
}

TEST(DanmakuManager, HoldsStillWhilePausedAndForgetsAbandonedSets) {
    const TestScene scene;
    auto& manager = *scene.Add("{DanmakuManager: {bounds: [-5, -5, 5, 5], paused: true}}").Get<DanmakuManager>();
    auto first = manager.CreateSet({}), second = manager.CreateSet({});
    for (const auto& set : {first, second}) set->Fire({0, 0}, 0, 1, 0, kWhite);
    scene.Frames(2);
    EXPECT_EQ(first->Bullets()[0].position, Vec2(0));

    DrawList list;
    manager.Draw(list);
    // Two sets of the same type share one batch.
    EXPECT_EQ(list.batches.size(), 1u);

    // Letting go of the last handle is what ends a set; its bullet leaves the count even though
    // the manager is paused.
    second.reset();
    scene.Frames();
    EXPECT_EQ(manager.BulletCount(), 1);
}

}  // namespace
}  // namespace vf
