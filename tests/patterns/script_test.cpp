/*
 * Plays whole pattern scripts in a fight and checks the events they build, what is reported when
 * they fail, and that the song goes on regardless. Play and EnterWithScript load a script; the
 * results are read from Patterns().error, the event list and the captured log. EnterWithScript
 * already plays one frame, so 119 more make 120 updates. Tests that loop over cases clear the log
 * first wherever they count its lines.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/battle.h"

namespace vf {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using PatternScripts = Battle;

TEST_F(PatternScripts, GlobalsComputeAsDocumented) {
    // InWedge takes an angle, a middle and a full width, edges included: around 0 with width 90,
    // 45 is in and 46 is out, and 350 lies just within 20 of 10 across zero. Rounding sends halves
    // upwards, so -2.5 becomes -2. PI has single precision. GetBulletObject counts from 0 to 15,
    // and the same index gives an equal handle each time.
    Play(R"(
        assert(InWedge(350, 10, 40) and InWedge(45, 0, 90) and not InWedge(46, 0, 90) and not InWedge(0, 180, 10))
        assert(math.mod(-7, 3) == 2 and math.clamp(5, 0, 3) == 3 and math.clamp(-1, 0, 3) == 0)
        assert(math.round(1.25, 1) == 1.3 and math.round(-2.5) == -2 and PI == 3.1415927410125732)
        assert(Ease.Linear == 1 and Ease.InOutBack == 28 and Ease.InOutBounce == 31)
        assert(obj_blue_bullet and not obj_blue_bullet2 and obj_big_cat_go and not obj_big_cat_go2)
        assert(GetBulletObject(obj_red_bullet_go, 15) == GetBulletObject(obj_red_bullet_go, 15))
        local model = obj_red_bullet_go
        for _, bad in ipairs { { model, 16 }, { model, -1 }, { obj_boss, 0 }, { obj_red_bullet, 0 } } do
            assert(not pcall(GetBulletObject, bad[1], bad[2]))
        end
        assert(not pcall(function() return obj_boss.name end) and getmetatable(obj_boss) == "LunaGameObject")
        assert(not pcall(self.shot, 0, {}, 0, 1, obj_red_bullet))
        assert(not pcall(self.shot, 0, self, 0, 1, obj_red_bullet))
    )");
}

TEST_F(PatternScripts, MethodsBuildTheirEventsInStableBeatOrder) {
    Play(R"(
        self.dashnote(10) self:dashnote(10, 2.5)
        self.slashnote(16, 1, 6, 45) self.fake_slashnote(16, 1, 6, 45, 4)
        self.laseron(20, "a") self.laseron(20, 2, "a")
        self.laser(20, obj_boss, 0, 2, false, "a") self.laser(20, obj_boss, 0, 2, true, "a", true)
        self.shortlaserfromxy(20, 1, 2, 0, 2, 75, false, "a")
        self.shot(30, obj_blue_bullet, 0, 1, obj_red_bullet) self.shotfromxy(30, 1, 2, 90, 3, obj_red_bullet, true)
    )");
    const std::vector<DanmakuEvent>& e = Patterns().danmakuEvents;
    ASSERT_EQ(e.size(), 11u);
    // A note is launched ahead of the beat it is to be hit on: 4 beats by default, so 10 becomes
    // 6, or as many as given, so 2.5 makes it 7.5. Calls with a dot and with a colon work alike.
    EXPECT_TRUE(e[0].fBeat == 6 && e[0].beatOffset == 4 && e[0].offset == Vec2(0, 4));
    EXPECT_TRUE(e[1].fBeat == 7.5f && e[1].beatOffset == 2.5f);
    EXPECT_TRUE(e[2].fBeat == 12 && e[2].persist && !e[2].fake && e[3].fake);
    // The script switches its lasers on before it makes them, yet on the same beat the three
    // lasers are sorted first, so that laseron finds them.
    EXPECT_TRUE(e[4].shieldable && !e[5].shieldable);
    EXPECT_TRUE(e[6].width == 7.5f && e[6].distance == 75 && e[6].shieldable);
    // A LaserOn event carries its warning time in `angle`, 0.4 when the script gives none.
    EXPECT_TRUE(e[7].type == EventType::LaserOn && e[7].angle == 0.4f && e[8].angle == 2);
    // A shot from a bullet type has a danmaku origin and no actor. A shot from a point has no
    // actor either, and its offset is the point itself.
    EXPECT_TRUE(e[9].originDanmaku && !e[9].originActor && !e[9].spdBossToPlr);
    EXPECT_TRUE(!e[10].originActor && e[10].offset == Vec2(1, 2) && e[10].spdBossToPlr);
}

TEST_F(PatternScripts, AFailureIsShownAndTheSongPlaysOn) {
    // Each script breaks in another place: in its grammar, at its top level, for want of a
    // function for the difficulty, in InitCommand, on a locked global table, and in a loop that
    // catches its own errors.
    const std::pair<const char*, const char*> cases[] = {
        {"function (", "Syntax error in "},
        {"error('at the top')", "Failed to load "},
        {"CreateHardPatterns = print", "Lua runtime error in EASY pattern creation \nthe script has no function"},
        {"function InitCommand() error('early') end", "Lua runtime error in EASY pattern creation \ntest.lua:1: early"},
        {"setmetatable(_G, { __newindex = error })", "Lua runtime error in EASY pattern creation \n"},
        {"function CreateEasyPatterns() while true do pcall(self.traceb, 900, ('x'):rep(4000)) end end",
         "Lua runtime error"},
    };
    for (const auto& [script, report] : cases) {
        EnterWithScript(script);
        EXPECT_THAT(Patterns().error, StartsWith(report));
        // The opening shot does not come from the script, so it must appear even when the script
        // failed altogether.
        EXPECT_EQ(BulletsOf("obj_red_big_bullet").size(), 1u) << "no opening shot after " << script;
    }
}

TEST_F(PatternScripts, AFailingUpdateHoldsItsFrameAndAnEndlessOneIsStopped) {
    EnterWithScript(R"(
        function CreateEasyPatterns() self.traceb(-8, "launched") end
        local frame = 0
        function UpdateCommand()
            frame = frame + 1
            if frame < 3 then error("not yet") end
            while true do end
        end
    )");
    scene.Frames();
    EXPECT_EQ(TimesLogged("not yet"), 1) << "written once, and counted";
    // An update that fails holds back the events due in its frame, so nothing launches ahead of a
    // script that may recover.
    EXPECT_EQ(TimesLogged("launched"), 0);
    // The third update never returns and is stopped for good. From then on the events no longer
    // wait for it, and the one held since beat -8 comes out.
    scene.Frames(5);
    EXPECT_THAT(Patterns().error, HasSubstr("was stopped"));
    EXPECT_EQ(TimesLogged("was stopped"), 1);
    EXPECT_EQ(TimesLogged("launched"), 1);
}

TEST_F(PatternScripts, AnUpdateThatOverspendsItsFrameOrItsSpanIsStoppedAndTheSongPlaysOn) {
    struct Case {
        const char* update;
        const char* report;
        // How many updates got as far as the trace that follows the tested code.
        int framesDone;
    };
    // A loop takes an instruction a turn, so 2e5 turns fit one frame but not sixty in a row. The library calls do
    // their work in a few instructions: a sort or a join pays before it starts, and a text longer than a string may
    // be is never made. `list` holds 50,000 numbers.
    const Case cases[] = {
        {"for i = 1, 6e5 do end", "too much in one frame", 0},
        {"for i = 1, 2e5 do end", "too much in the last 60 frames", 45},
        {"table.sort(list)", "too much in one frame", 0},
        {"local text = ('x'):rep(5e6)", "longer than 4 KB", 0},
        {"local text = table.concat(list, ',')", "too much in one frame", 0},
        {"for i = 1, 4e4 do end", "", 120},
    };
    for (const auto& [update, report, framesDone] : cases) {
        log.lines.clear();
        // The multiplication and remainder leave the list out of order, so the sort has real work.
        // The trace at beat -6 shows that the song goes on after the script was stopped.
        EnterWithScript(fmt::format(R"(
            list = {{}} for i = 1, 5e4 do list[i] = (i * 7919) % 50021 end
            function CreateEasyPatterns() self.traceb(-6, "played on") end
            function UpdateCommand() {} Trace("frame done") end
        )",
                                    update));
        scene.Frames(119);
        EXPECT_THAT(Patterns().error, HasSubstr(report)) << update;
        EXPECT_EQ(TimesLogged("frame done"), framesDone) << update;
        EXPECT_EQ(TimesLogged("played on"), 1) << update;
    }
}

TEST_F(PatternScripts, AScriptCannotFloodTheLog) {
    struct Case {
        const char* update;
        const char* text;
        // A report that repeats is written when it first occurs and quoted once more in the
        // closing summary, which makes two.
        int timesLogged;
        const char* summary;
    };
    // Each would write a line or more in every frame: far beyond the budget, or the same report 120 times.
    const Case cases[] = {
        {"for i = 1, 20 do print(table.unpack(long)) end", "only counted", 1, "left out of the log"},
        {"error('again')", "again", 2, "120 times in all: Lua runtime error in UpdateCommand"},
        {"for i = 1, 2500 do self.shotfromxy(GetSongBeat(), 0, 5, i, 0, obj_red_bullet, false) end",
         "the field is full", 2, "times in all: Warning: event on beat"},
    };
    for (const auto& [update, text, timesLogged, summary] : cases) {
        log.lines.clear();
        EnterWithScript(fmt::format(R"(
            long = {{}} for i = 1, 250 do long[i] = ('x'):rep(1000) end
            function CreateEasyPatterns() end
            function UpdateCommand() {} end
        )",
                                    update));
        scene.Frames(119);
        // Unloading closes the fight and writes the summaries, so it has to come before the lines
        // are counted.
        Scenes::Unload();
        size_t written = 0;
        for (const std::string& line : log.lines) written += line.size();
        // The 10,000 on top of the budget leave room for the summaries and for what the game
        // itself logs.
        EXPECT_LT(written, PatternLog::kMostBytes + 10'000) << update;
        EXPECT_EQ(TimesLogged(text), timesLogged) << update;
        EXPECT_EQ(TimesLogged(summary), 1) << update;
    }
}

TEST_F(PatternScripts, SenselessEventsAreSkipped) {
    // Ten commands make no sense: a beat that is not a number, an infinite angle, no target, no
    // bullet, a bullet of the wrong kind, or a flight timed at 0 beats. Seven are skipped, two
    // could not create their object and one lacks a tag. The trace at the end shows that the
    // events after them still run.
    Play(R"(
        self.shot(0 / 0, obj_boss, 0, 1, obj_red_bullet)
        self.shot(-8, obj_boss, 0, 1, obj_red_bullet_go)
        self.aimed(-8, obj_boss, nil, 0, 1, obj_red_bullet)
        self.aimedlaser(-8, obj_boss, nil, 0, 1, true, "a")
        self.shot(-8, obj_boss, 0, 0, obj_red_bullet, true)
        self.laser(-8, obj_boss, 1 / 0, 1, true, "a")
        self.bulletmod(-8, 0, 1, nil)
        self.shot_gameobject(-8, obj_boss, 0, 1, obj_boss)
        self.spawn(-8, 0, 0, nil)
        self.shot(-8, obj_boss, 0, 1, nil)
        self.traceb(-8, "went on")
    )");
    EXPECT_EQ(TimesLogged("skipped"), 6) << "the two without a target are written once";
    EXPECT_EQ(TimesLogged("could not create"), 2);
    EXPECT_EQ(TimesLogged("Warning: SHOT command issued without tag on beat-8"), 1);
    EXPECT_EQ(TimesLogged("went on"), 1);
    EXPECT_TRUE(BulletsOf("obj_red_bullet").empty());
}

TEST_F(PatternScripts, ANamedScriptWinsOverAFile) {
    SongData song = *SongData::Find("poler");
    song.BulletAddress = data.path / "test.lua";
    // The file would fail as soon as it ran, so an empty error proves that the packaged script was
    // used instead.
    ReplaceFile(song.BulletAddress, "error('read')");
    Enter(song);
    EXPECT_EQ(Patterns().error, "");
    EXPECT_EQ(TimesLogged("Attempting to parse lua script: poler"), 2);
}

}  // namespace
}  // namespace vf
