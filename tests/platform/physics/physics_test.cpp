/*
 * Builds small scenes of colliders and bodies in the shared World, advances them in fixed steps,
 * and checks contacts, queries and motion. Place makes an object with a collider, MakeSolid gives
 * it a body, and a ContactLog on the same object records what the physics step reports to it.
 * Contacts arise during Step, whereas AtPoint, InCircle and IsTouching can be asked between steps.
 * After each test the World is emptied.
 */
#include "platform/physics/physics.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/physics/rigid_body.h"
#include "platform/scene/world.h"
#include "platform/time/time.h"

namespace vf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps contacts in the order they arrive, named by the tag of the other side.
struct ContactLog final : Component {
    void OnContactEnter(Collider& other) override {
        lines.push_back("enter " + other.Tag());
        // Runs after the line has been written, so the tag is read before a handler destroys the
        // other object.
        if (onEnter) onEnter(other);
    }
    void OnContactStay(Collider& other) override { lines.push_back("stay " + other.Tag()); }
    // Empties the log as well, so the next check sees just what came after this one.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
    std::function<void(Collider&)> onEnter;
};

class PhysicsTest : public testing::Test {
protected:
    void TearDown() override {
        // The World outlives the test, and colliders left in it would meet those of the next.
        // Clearing comes first, since FreeDestroyed frees what has been destroyed by then.
        World::Clear(true);
        World::FreeDestroyed();
    }

    template <class T = CircleCollider>
    static T& Place(const std::string& tag, Vec2 position) {
        Object& object = Object::Create(tag);
        object.tag = tag;
        object.SetPosition(position);
        return object.Add<T>();
    }

    // Solid colliders push each other apart instead of merely reporting contact. The caller keeps
    // the returned body to move it or read its velocity.
    static RigidBody& MakeSolid(Collider& collider, bool kinematic) {
        collider.solid = true;
        RigidBody& body = collider.Owner().Add<RigidBody>();
        body.kinematic = kinematic;
        return body;
    }

    static void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            // The clock moves first and by the same amount, so code that runs during the physics
            // step reads the time of that step.
            Time::Advance(Time::kFixedStep);
            Physics::Step(Time::kFixedStep);
        }
    }
};

TEST_F(PhysicsTest, BothSidesHearOfEntryAndOfEachFurtherStep) {
    ContactLog& player = Place("Player", {0, 0}).Owner().Add<ContactLog>();
    Collider& bullet = Place("Bullet", {0.9f, 0});
    ContactLog& bulletLog = bullet.Owner().Add<ContactLog>();
    Step(2);
    EXPECT_THAT(player.Take(), ElementsAre("enter Bullet", "stay Bullet"));
    EXPECT_THAT(bulletLog.Take(), ElementsAre("enter Player", "stay Player"));

    // Switching the collider off and on between steps makes the World forget the contact, so the
    // next step reports an entry and not a stay.
    bullet.SetEnabled(false);
    bullet.SetEnabled(true);
    Step();
    // Now about 1.27 away, beyond the reach of both circles, so this step adds no line.
    bullet.Owner().SetPosition(Vec2(0.9f, 0.9f));
    Step();
    EXPECT_THAT(player.Take(), ElementsAre("enter Bullet"));
}

TEST_F(PhysicsTest, AColliderMeetsOnlyTheTagsItNames) {
    ContactLog& pause = Place("Pause", {0, 0}).Owner().Add<ContactLog>();
    // A second bullet in the same place: neither bullet names the other's tag, so the log below
    // must not mention it.
    Place("Bullet", {0, 0}).against = {"Player"};
    Collider& bullet = Place("Bullet", {0, 0});
    bullet.against = {"Player"};
    ContactLog& log = bullet.Owner().Add<ContactLog>();
    Place("Player", {0, 0});
    Step();
    EXPECT_THAT(log.Take(), ElementsAre("enter Player"));
    // Pause names no tags and so is open to all, but the bullets leave it out; a pair needs the
    // consent of both sides.
    EXPECT_THAT(pause.Take(), ElementsAre("enter Player"));
}

TEST_F(PhysicsTest, WhatAHandlerDestroysMakesNoMoreContacts) {
    ContactLog& first = Place("Player", {-0.8f, 0}).Owner().Add<ContactLog>();
    ContactLog& second = Place("Player", {0.8f, 0}).Owner().Add<ContactLog>();
    Place("Bullet", {0, 0});
    // Both players touch the bullet in the same step. The first is served first and destroys it,
    // so the second hears nothing, and the next step brings no stay.
    first.onEnter = [](Collider& other) { other.Owner().Destroy(); };
    Step(2);
    EXPECT_THAT(first.Take(), ElementsAre("enter Bullet"));
    EXPECT_THAT(second.Take(), IsEmpty());
}

TEST_F(PhysicsTest, QueriesFollowTheTransformAtOnce) {
    BoxCollider& laser = Place<BoxCollider>("Laser", {1, 1});
    laser.size = {2, 10};
    // The offset puts the pivot at one end of the beam. Turned by 135 degrees, it runs from (1, 1)
    // up the diagonal for 10 units, to about (8.07, 8.07), and is 0.2 wide.
    laser.offset = {0, -5};
    laser.Owner().SetLocalScale(Vec2(0.1f, 1));
    laser.Owner().SetLocalRotation(135);

    // (4, 4.1) lies 0.07 from the diagonal, within the half width of 0.1, and (4, 4.2) lies 0.14
    // from it. (8, 8) is 9.9 along the beam, (8.2, 8.2) is 10.2 along and past its end, and (0.9,
    // 0.9) is behind its start.
    const std::pair<Vec2, bool> points[] = {{{4, 4}, true}, {{4, 4.1f}, true},     {{4, 4.2f}, false},
                                            {{8, 8}, true}, {{8.2f, 8.2f}, false}, {{0.9f, 0.9f}, false}};
    for (const auto& [point, inside] : points)
        EXPECT_EQ(static_cast<bool>(Physics::AtPoint(point, "Laser")), inside) << point.x << ", " << point.y;
    EXPECT_FALSE(Physics::AtPoint({4, 4}, "Pause"));
    // (4, 5) is 0.71 from the diagonal and so 0.61 from the edge of the beam, between the two
    // radii tried.
    EXPECT_EQ(Physics::InCircle({4, 5}, 0.65f).size(), 1);
    EXPECT_THAT(Physics::InCircle({4, 5}, 0.55f), IsEmpty());

    CircleCollider& player = Place("Player", {4, 5});
    EXPECT_FALSE(player.IsTouching(laser));
    // A mirrored scale must still enlarge the circle, enough to bridge the 0.61 it missed before.
    // No step runs in between.
    player.Owner().SetLocalScale(Vec2(-2, 1));
    EXPECT_TRUE(player.IsTouching(laser));
    laser.Owner().SetActive(false);
    EXPECT_FALSE(player.IsTouching(laser));
}

TEST_F(PhysicsTest, ABodyIsPushedAndFallsOnlyWhileDynamic) {
    Object& number = Object::Create("Number");
    RigidBody& body = number.Add<RigidBody>();
    body.kinematic = true;
    Step(5);
    EXPECT_EQ(number.Position(), Vec3(0));

    number.SetPosition(Vec3(1, 8, -60));
    body.kinematic = false;
    body.mass = 0.5f;
    body.gravityScale = 0.1f;
    // The force acts for a single step: with steps of 0.02 s it gives 25 * 0.02 / 0.5 = 1 unit per
    // second, so x goes from 1 to 2 in 50 steps. A tenth of gravity lowers y by about 0.5 in that
    // second. Depth isn't part of the simulation and stays at -60.
    body.AddForce({25, 0});
    Step(50);
    EXPECT_NEAR(number.Position().x, 2, 1e-3);
    EXPECT_NEAR(number.Position().y, 7.5f, 0.01);
    EXPECT_EQ(number.Position().z, -60);

    const Vec3 parked = number.Position();
    body.velocity = {0, 0};
    body.kinematic = true;
    Step(5);
    EXPECT_EQ(number.Position(), parked);
}

TEST_F(PhysicsTest, AMovedKickerSendsTheBallFlyingUnlessIgnored) {
    Collider& ball = Place("Ball", {0, 1.2f});
    ball.bounce = 0.8f;
    RigidBody& ballBody = MakeSolid(ball, false);
    Collider& kicker = Place("Kicker", {0, 0.5f});
    RigidBody& kickerBody = MakeSolid(kicker, true);
    // The circles overlap, 0.7 apart, but a body that isn't simulated makes no contact.
    ballBody.SetSimulated(false);
    Step();
    EXPECT_FALSE(ball.IsTouching(kicker));

    kicker.Owner().SetPosition(Vec2(0, 0));
    ballBody.SetSimulated(true);
    // Covering 0.3 in one step of 0.02 s means a speed of 15. With a bounce of 0.8 the ball leaves
    // at about 15 * 1.8 = 27, while a mere push at the kicker's speed wouldn't pass the 20 below.
    kickerBody.MoveTo({0, 0.3f});
    Step();
    EXPECT_TRUE(ball.IsTouching(kicker));
    EXPECT_GT(ballBody.velocity.y, 20);
    Step(2);
    EXPECT_FALSE(ball.IsTouching(kicker));
    // The move ends exactly at its target, and the ball's weight and recoil don't shift a
    // kinematic body.
    EXPECT_EQ(kicker.Owner().Position().y, 0.3f);

    ball.Ignore(kicker);
    ball.Owner().SetPosition(Vec2(0, 2));
    ballBody.velocity = {0, 0};
    Step(50);
    // A second of free fall covers almost 5 units, from 2 to below -2, straight through the kicker
    // at 0.3.
    EXPECT_LT(ball.Owner().Position().y, -2);
}

}  // namespace
}  // namespace vf
