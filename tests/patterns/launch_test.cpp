/*
 * Launches pattern commands in a running fight and follows the bullets and lasers they make. Play
 * loads a script and plays on until the events of beat -8 are out; RunTo and scene.Frames then
 * move time to where a check is due. Bullets named with _go are pooled objects with a place of
 * their own, while the others live in the danmaku manager, and a command can address both by type.
 * Pooled objects are reused, so several tests send one object out twice to see what it still
 * remembers.
 */
#include "avatar/player.h"
#include "core/play/game_manager.h"
#include "patterns/objects/bullet_go.h"
#include "patterns/objects/laser.h"
#include "platform/bullets/danmaku_manager.h"
#include "support/battle.h"

namespace vf {
namespace {

class Launch : public Battle {
protected:
    // The pool lists idle objects too, so its size says nothing about what is in flight; ask
    // `active` for that. Launches fill it from the front, which makes index 0 the first shot.
    static const std::vector<Ref<BulletGO>>& RedObjects() {
        return Patterns().ObjectsOf(Patterns().TypeNamed("obj_red_bullet"));
    }
    static Vec2 PlaceOf(const Ref<BulletGO>& bullet) { return bullet->Owner().Position(); }
    // Lasers are reused as well, so later in a script this may be the same object under another
    // tag.
    static Laser& FirstLaser() { return *Patterns().lasers.front(); }
};

TEST_F(Launch, LateEventsAreDroppedUnlessTheyPersist) {
    // The traces lie on either side of the limit for late events. The fade, at -50, is far later
    // than both but persists, so it still takes effect.
    const std::string script =
        "self.traceb(-10.5, 'too late') self.traceb(-9.5, 'in time') self.set_bulletfade_GO(-50, 0.5)";
    Play(script);
    EXPECT_EQ(TimesLogged("too late"), 0);
    EXPECT_EQ(TimesLogged("in time"), 1);
    EXPECT_EQ(GameState::BulletFade, 0.5f);

    // With this set the same command leaves the fade at 1.
    GameState::uglySongSelect = true;
    Play(script);
    EXPECT_EQ(GameState::BulletFade, 1);
}

TEST_F(Launch, PracticeSkipsEverythingBeforeItsVerse) {
    GameState::GameMode = "practice";
    GameState::PracticeVerse = 1;
    // The fade at 63 would persist in a full run, but it belongs to the verse before the practised
    // one, which therefore must not inherit it.
    Play("self.set_bulletfade_GO(63, 0.5) self.traceb(64, 'second verse')");
    RunTo(64.5f);
    EXPECT_EQ(GameState::BulletFade, 1);
    EXPECT_EQ(TimesLogged("second verse"), 1);
}

TEST_F(Launch, ShotsStartAndHeadWhereTheirKindSays) {
    // Angles count from the right, with 90 pointing up. The boss is at (0, 7.85) with the hitbox
    // straight below, so an aimed shot with 10 added heads -90 + 10 = -80. The centre target is at
    // (0, 5.5): a start 1 to the right and 1 above it aims back at -135, while a start at (1, 4.5)
    // aims back at 135. The last case shoots from the centre towards (1, 6.5), which is 45, plus
    // 5. Speed is 0 throughout, so each bullet still stands where it started.
    const struct {
        const char* command;
        Vec2 from;
        float angle;
    } cases[] = {
        {"self.aimed_gameobject(-8, obj_boss, obj_hitbox, 10, 0, obj_red_bullet_go)", {0, 7.85f}, -80},
        {"self.aimedfromrelativexy_gameobject(-8, obj_center_target, 1, 1, 0, 0, obj_red_bullet_go)", {1, 6.5f}, -135},
        {"self.aimedfromrelativex_gameobject(-8, obj_center_target, 1, 4.5, 0, 0, obj_red_bullet_go)", {1, 4.5f}, 135},
        {"self.aimedfromrelativey_gameobject(-8, obj_center_target, -2, 0, 0, 0, obj_red_bullet_go)", {-2, 5.5f}, 0},
        {"self.aimedxy_gameobject(-8, obj_boss, obj_center_target, 2.35, 0, 0, obj_red_bullet_go)", {0, 7.85f}, -45},
        {"self.shotfromxy_gameobject(-8, 1, 6, 30, 0, obj_red_bullet_go)", {1, 6}, 30},
        {"self.shotxy_gameobject(-8, obj_center_target, 1, 6.5, 5, 0, obj_red_bullet_go)", {0, 5.5f}, 50},
    };
    for (const auto& [command, from, angle] : cases) {
        Play(command);
        EXPECT_LT(glm::distance(PlaceOf(RedObjects()[0]), from), 1e-4) << command;
        EXPECT_NEAR(RedObjects()[0]->angle, angle, 1e-3) << command;
    }
}

TEST_F(Launch, SpeedsAreScaledOrTimedInBeats) {
    Play(R"(self.shot(-8, obj_boss, 0, 2, obj_red_bullet)
            self.shot(-8, obj_boss, 0, 4, obj_red_bullet, true)
            self.shotxy(-8, obj_boss, 1, 7.85, 0, 4, obj_red_bullet, true))");
    // With the final `true` the number is a time in beats: 4 beats at 128 BPM last 1.875 seconds,
    // so covering 4.67 takes a speed of about 2.49, and shotxy gets half of that. Without it the
    // number is a speed scaled by 0.66, so 2 becomes 1.32.
    const float seconds = 4 / GameState::CurrentBPS;
    EXPECT_FLOAT_EQ(BulletsOf("obj_red_bullet")[0].speed, 1.32f);
    EXPECT_NEAR(BulletsOf("obj_red_bullet")[1].speed, 4.67f / seconds, 1e-3);
    EXPECT_NEAR(BulletsOf("obj_red_bullet")[2].speed, 2.335f / seconds, 1e-3);
}

TEST_F(Launch, BulletsFireFromBulletsAndAreChangedByType) {
    // Seventeen is one more than the 16 objects a pool usually starts with, so it has to grow.
    // Each of the 17 then fires a blue bullet and each blue one a red, which shows that a type as
    // origin means all its bullets. The last destroy takes both the red bullets and the pooled red
    // objects.
    Play(R"(for i = 1, 17 do self.shotfromxy_gameobject(-8, 0, 6, 0, 0, obj_red_bullet_go) end
            self.shot(-7.5, obj_red_bullet_go, 0, 0, obj_blue_bullet)
            self.shot(-7, obj_blue_bullet, 0, 0, obj_red_bullet)
            self.bulletmod(-7, 90, 1, obj_blue_bullet)
            self.destroy(-6, obj_red_bullet))");
    RunTo(-6.5f);
    ASSERT_EQ(BulletsOf("obj_red_bullet").size(), 17u);
    EXPECT_GT(BulletsOf("obj_blue_bullet")[0].position.y, 6.1f);
    RunTo(-5.5f);
    EXPECT_TRUE(BulletsOf("obj_red_bullet").empty());
    EXPECT_FALSE(RedObjects()[16]->active);
}

TEST_F(Launch, ALockedBulletStopsOnItsPointAndForgetsItWhenReused) {
    // The lock gives the bullet one beat to reach (1, 6), where it must stay. Destroyed and
    // launched again, the same object has to pass x = 2.2, which it could not do if it were still
    // held at (1, 6) or (2, 7).
    Play(R"(self.shotxy_gameobject_lock(-8, obj_boss, 1, 6, 0, 1, obj_red_bullet_go, true)
            self.movexy_gameobject(-6, 2, 7, 0, 0.1, obj_red_bullet)
            self.destroy(-5.5, obj_red_bullet)
            self.shotfromxy_gameobject(-5, 1.5, 8, 0, 3, obj_red_bullet_go))");
    RunTo(-6.5f);
    EXPECT_EQ(PlaceOf(RedObjects()[0]), Vec2(1, 6));
    RunTo(-4);
    EXPECT_GT(PlaceOf(RedObjects()[0]).x, 2.2f);
}

TEST_F(Launch, OnlyAnAimedBulletMayComeInFromOutsideTheField) {
    // Both bullets start at (6, 6), outside the field, and both head inwards, so the command used
    // is what decides which one survives.
    Play(
        "self.aimedfromxy_gameobject(-8, obj_hitbox, 6, 6, 0, 1, obj_red_bullet_go) self.shotfromxy_gameobject(-8, 6, "
        "6, 180, 1, obj_red_bullet_go)");
    RunTo(-7);
    EXPECT_TRUE(RedObjects()[0]->active);
    EXPECT_FALSE(RedObjects()[1]->active);
}

TEST_F(Launch, AKnifeTurnsToItsHeadingOnlyWhenItIsAimed) {
    // Destroy and second shot share beat -7 and run in the order written, so one object serves
    // both shots. The second must show rotation 0, neither its own heading of -45 nor the -90 left
    // from the first.
    Play(R"(self.aimed_gameobject(-8, obj_boss, obj_hitbox, 0, 1, obj_red_knife_bullet_go)
            self.destroy(-7, obj_red_knife_bullet)
            self.shot_gameobject(-7, obj_boss, -45, 1, obj_red_knife_bullet_go))");
    const Object& knife = Patterns().ObjectsOf(Patterns().TypeNamed("obj_red_knife_bullet"))[0]->Owner();
    RunTo(-7.5f);
    EXPECT_NEAR(knife.Rotation(), -90, 1e-3);
    RunTo(-6.5f);
    EXPECT_EQ(knife.Rotation(), 0);
}

TEST_F(Launch, BulletsThatMultiplyStopWhenTheFieldIsFull) {
    // The red bullets double in each of the first 19 turns, which unchecked would make 2^19 =
    // 524,288 of them, well beyond the 200,000 checked below.
    Play(R"(self.shot(-8, obj_boss, 0, 0, obj_red_bullet)
            for i = 1, 1000 do
                self.shot(-8, obj_red_bullet, 0, 0, i < 20 and obj_red_bullet or obj_blue_bullet)
                self.bulletmod(-8, 1, 0, obj_red_bullet, true)
            end)");
    RunTo(-7.5f);
    EXPECT_LT(DanmakuManager::Current()->BulletCount(), 200'000);
    EXPECT_GT(TimesLogged("the field is full"), 0);
}

TEST_F(Launch, APoolGrowsAsFarAsTheFieldHoldsBullets) {
    Play("for i = 1, 5000 do self.shotfromxy_gameobject(-8, 0, 6, 0, 0, obj_red_bullet_go) end");
    // A frame launches for a tenth of a second at most, and a slow build takes several frames for so many.
    RunTo(-6.5f);
    EXPECT_EQ(std::ranges::count_if(RedObjects(), [](const Ref<BulletGO>& bullet) { return bullet->active; }), 5000);
}

TEST_F(Launch, ALaserHurtsOnlyOnceItHasWidenedAndTurnsTheShortWay) {
    // The laser starts with rotation 350, its angle of 260 plus 90. A turn by -340 is the same as
    // one by +20, so it passes 360 halfway and ends at 370, kept as 10; the long way round would
    // be at 180 halfway.
    Play(R"(self.laser(-8, obj_boss, 260, 75, true, "a") self.laseron(-8, 2, "a")
            self.lasermod_target(-8, nil, -340, 1, "a")
            self.laseroff(-5, false, "a") self.laseroff(-4, true, "a"))");
    RunTo(-7.5f);
    EXPECT_NEAR(FirstLaser().Owner().Rotation(), 360, 1.5);
    RunTo(-6.2f);
    EXPECT_NEAR(FirstLaser().currentAngle, 10, 1e-3);
    EXPECT_FALSE(FirstLaser().damageable);
    RunTo(-5.8f);
    EXPECT_TRUE(FirstLaser().damageable);
    EXPECT_EQ(FirstLaser().Owner().LocalScale().x, 0.5f);
    // laseroff with false ends the harm but leaves the laser in use; with true it also frees it.
    RunTo(-4.2f);
    EXPECT_TRUE(FirstLaser().active && !FirstLaser().damageable);
    RunTo(-3.4f);
    EXPECT_FALSE(FirstLaser().active);
}

TEST_F(Launch, ALaserComesOnInTheFrameItsWarningEnds) {
    // 32/15 beats at 128 BPM is one second, 60 frames, though sixty of them do not sum to 1 in single precision.
    Play(R"(self.shotfromxy_gameobject(-8, 2, 6, 0, 0, obj_red_bullet_go)
            self.shortlaser(-8, obj_red_bullet_go, 0, 10, 75, true, "a") self.laseron(-7.5, 32 / 15, "a"))");
    RunTo(-7.5f);
    constexpr int kWarningFrames = 60;
    // RunTo has already stopped in the frame that began the warning, so the laser must still be
    // harmless after 59 more and harmful after the sixtieth.
    scene.Frames(kWarningFrames - 1);
    EXPECT_FALSE(FirstLaser().damageable);
    scene.Frames();
    EXPECT_TRUE(FirstLaser().damageable);
}

TEST_F(Launch, ALaserFreedWithItsBulletStaysOffAndOnlyAPlainLaserSetsItsLength) {
    // One laser object serves all three tags in turn. It is freed with its bullet under "a", by
    // laseroff under "b", and taken last by "c". The laseron for "a" comes after the bullet is
    // gone and must not bring the laser back. The length of 75 shows as a scale of 0.5, which
    // lasts until the plain laser sets 1.
    Play(R"(self.shotfromxy_gameobject(-8, 2, 6, 0, 0, obj_red_bullet_go)
            self.shortlaser(-8, obj_red_bullet_go, 0, 10, 75, true, "a")
            self.destroy(-7.5, obj_red_bullet) self.laseron(-7, 0, "a")
            self.aimedlaser(-6, obj_boss, obj_hitbox, 0, 10, true, "b") self.laseroff(-5.5, true, "b")
            self.laser(-4.5, obj_boss, 0, 10, true, "c"))");
    EXPECT_EQ(FirstLaser().Owner().LocalScale().y, 0.5f);
    RunTo(-6.5f);
    EXPECT_FALSE(FirstLaser().active || FirstLaser().damageable);
    RunTo(-5.8f);
    EXPECT_TRUE(FirstLaser().active);
    EXPECT_EQ(FirstLaser().Owner().LocalScale().y, 0.5f) << "an aimed laser keeps the length of its last use";
    RunTo(-4.2f);
    EXPECT_EQ(FirstLaser().Owner().name, "c");
    EXPECT_EQ(FirstLaser().Owner().LocalScale().y, 1);
}

TEST_F(Launch, LasersFromATemplateFollowEachTheirOwnCopy) {
    // The three bullets start a quarter of a beat apart and head for -130, -90 and -50, so their
    // places differ, and a laser tied to the wrong copy, or a frame behind its own, would show.
    Play(R"(for x = -2, 2, 2 do self.shotfromxy_gameobject(-8 + x / 8, x, 6, x * 20 - 90, 1, obj_red_bullet_go) end
            self.aimedlaser(-7, obj_red_bullet_go, obj_hitbox, 0, 75, true, "a") self.laseron(-7, 1, "a"))");
    RunTo(-5.5f);
    ASSERT_EQ(std::ranges::count_if(Patterns().lasers, [](const Ref<Laser>& laser) { return laser->active; }), 3);
    for (int i = 0; i < 3; ++i) {
        const Laser& laser = *Patterns().lasers[i];
        EXPECT_EQ(laser.Reference.Get(), &RedObjects()[i]->Owner()) << i;
        EXPECT_LT(glm::distance(Vec2(laser.Owner().Position()), PlaceOf(RedObjects()[i])), 1e-4) << i;
    }
}

TEST_F(Launch, WhatTouchesTheDockHurtsByItsKind) {
    // The dock is at (0, 3.18), and 0.2 to the side is already a miss. An empty damage means that
    // nothing may be lost.
    const std::pair<const char*, std::optional<DamageType>> cases[] = {
        {"self.shotfromxy(-7.5, 0, 3.18, 0, 0, obj_red_bullet)", DamageType::Bullet},
        {"self.shotfromxy(-7.5, 0, 3.18, 0, 0, obj_void_bullet)", DamageType::Void},
        {"self.shotfromxy(-7.5, 0.2, 3.18, 0, 0, obj_red_bullet)", {}},
        {"self.shotfromxy(-7.5, 0, 3.18, 0, 0, obj_warning_bullet)", {}},
        {"self.shotfromxy_gameobject(-7.5, 0, 3.18, 0, 0, obj_red_bullet_go)", DamageType::Bullet},
        {"self.shotfromxy_inactive(-7.5, 0, 3.18, 0, 0, obj_red_bullet_go)", {}},
        {"self.laser(-8, obj_boss, -90, 20, true, 'a')", {}},
        {"self.laser(-8, obj_boss, -90, 20, true, 'a', true) self.laseron(-8, 'a')", DamageType::Void},
        {"self.shortlaser(-8, obj_boss, -90, 20, 150, true, 'a') self.laseron(-8, 'a')", {}},
    };
    for (const auto& [command, damage] : cases) {
        Play(command);
        Player::forceBurstCount(0);
        Player::deathDefied = true;
        // Thirty frames are just over a beat, enough for the events at -7.5 to come out. A bullet
        // then rests on the dock for several frames but must cost only one hit.
        scene.Frames(30);
        EXPECT_EQ(Player::maxLife - Player::life, damage ? Player::getDamageValue(*damage) : 0) << command;
    }
}

TEST_F(Launch, ANewBossTakesEverythingOfTheOldOneAway) {
    // Both notes come out 4 beats ahead, so those for beat -4 are already in the scene when the
    // objects are counted.
    Play("self.shot(-8, obj_boss, 0, 0, obj_red_bullet) self.dashnote(-4) self.slashnote(-4, 0, 4, 0)");
    const size_t objects = World::Root().Children().size();
    GameState::gameManager->SpawnBoss();
    scene.Frames();
    EXPECT_EQ(World::Root().Children().size(), objects);
    EXPECT_EQ(DanmakuManager::Current()->BulletCount(), 2) << "the new boss's opening shot and its one bullet";
}

}  // namespace
}  // namespace vf
