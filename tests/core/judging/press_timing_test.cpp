#include <algorithm>
#include <utility>

#include <gtest/gtest.h>

#include "core/chart/chart.h"
#include "core/judging/press_clock.h"
#include "core/judging/press_time.h"
#include "progress/wardrobe/wardrobe.h"
#include "support/battle.h"

namespace vf {
namespace {

using enum Judgment;

TEST(PressTime, TakesThePressBackWithinTheFrameThatReadIt) {
    struct Case {
        float lateness, pitch, time;
    };
    // The frame stands at 10 s, the one before it at 9.98 s.
    for (const auto [lateness, pitch, time] : {Case{0, 1, 10}, Case{0.005f, 1, 9.995f}, Case{0.01f, 1.5f, 9.985f},
                                               Case{0.05f, 1, 9.98f}, Case{1e9f, 1, 9.98f}})
        EXPECT_FLOAT_EQ(PressTime(10, 9.98f, lateness, pitch), time) << lateness << " s late at " << pitch;
    EXPECT_EQ(PressTime(10, 12, 0.005f, 1), 10) << "after the clock was set back";
}

TEST(PressClock, CountsBackThroughTheFramesThatCameAfterThePress) {
    // Frames 50 ms apart from the moment 100 on, the song running at song time 10 from the first of them, but for a
    // pause over the third and fourth.
    PressClock clock;
    for (const auto& [songTime, moment] :
         {std::pair{10.f, 100.0}, {10.05f, 100.05}, {10.1f, 100.1}, {10.1f, 100.15}, {10.15f, 100.2}})
        clock.Frame(songTime, moment);
    struct Case {
        float lateness, pitch, time;
    };
    for (const auto [lateness, pitch, time] :
         {Case{0, 1, 10.15f}, Case{0.02f, 1, 10.13f}, Case{0.06f, 1, 10.1f}, Case{0.12f, 1, 10.08f},
          Case{0.17f, 1, 10.03f}, Case{0.17f, 2, 10.01f}, Case{5, 1, 10}})
        EXPECT_NEAR(clock.At(lateness, pitch), time, 1e-5) << lateness << " s late at " << pitch;

    for (int frame = 1; frame <= 60; ++frame) clock.Frame(10.15f + frame * 0.05f, 100.2 + frame * 0.05);
    EXPECT_NEAR(clock.At(5, 1), 12.1f, 1e-4) << "a press older than the frames kept";
}

/// Taps at 120 BPM, played by hand under "Imperfection": with Sera's stage outfit (TEC A) its windows are 21 ms for
/// S_RADIANT and 34 ms for RADIANT.
class PressTiming : public Battle {
protected:
    PressTiming() {
        Wardrobe::EnsureLoaded();
        Wardrobe::setTempOutfit("Sera", "Stage");
        EnterChart(120, "4,0,T,0,\n6,1,T,0,\n8,2,T,0,\n10,3,T,0,\n", false);
        GameState::CurrentChallenge = Challenge{.ID = "Imperfection"};
    }
    ~PressTiming() override { GameState::CurrentChallenge.reset(); }

    /// Presses a column at song time `time`, to be read by a frame that follows the one at `previous` and comes
    /// `lateness` seconds after the press.
    void PressAt(int column, float time, float previous, float lateness, bool byKey) {
        while (GameState::CurrentTime + TestScene::kFrame < previous) scene.Frames();
        Engine::Step(previous - GameState::CurrentTime);
        constexpr double kFrameMoment = 500;
        if (byKey)
            Input::SetKey(kColumnKeys[column], true, kFrameMoment - lateness);
        else
            Input::Press(0, {72 + 132 * column, 80}, kFrameMoment - lateness);
        Engine::Step(time + lateness - previous, kFrameMoment);
        byKey ? Input::SetKey(kColumnKeys[column], false) : Input::Release(0);
        scene.Frames();
    }

    static int Counted(Judgment judgment) {
        const auto& counts = GameState::CurrentJudgmentCounts();
        return counts.contains(judgment) ? counts.at(judgment) : 0;
    }

    static constexpr Key kColumnKeys[] = {Key::A, Key::S, Key::D, Key::F};
};

TEST_F(PressTiming, APressIsJudgedAtTheMomentItCameDown) {
    struct Case {
        int column;
        float early, lateness;  ///< Of the press against its note, and of the frame that reads it, in seconds.
        bool byKey;
        float judgedEarly;
        Judgment judgment;
    };
    // Judged as of the frame, the first would be late by 24 ms, a RADIANT. The last came before the frame that
    // comes before the one that reads it, so it counts from that frame.
    const Case cases[] = {{0, -0.01f, 0.014f, false, -0.01f, S_RADIANT},
                          {1, 0.015f, 0.016f, true, 0.015f, S_RADIANT},
                          {2, 0.005f, 0, false, 0.005f, S_RADIANT},
                          {3, 0, 0.03f, false, 1 / 60.f - 0.03f, S_RADIANT}};
    for (const auto& [column, early, lateness, byKey, judgedEarly, judgment] : cases) {
        const float noteTime = GameState::CurrentChart->noteData[column].fTime;
        const std::vector<float>& logged = GameState::OffsetLog[judgment];
        const size_t before = logged.size();
        const float pressTime = noteTime - early;
        PressAt(column, pressTime, pressTime + lateness - TestScene::kFrame, lateness, byKey);
        EXPECT_EQ(Counted(judgment), before + 1) << "column " << column;
        if (logged.size() > before) EXPECT_NEAR(logged.back(), judgedEarly, 1e-4) << "column " << column;
    }
}

/// A page that hands presses over late, with every frame at its moment, as a page's frames are: a first finger comes
/// down at 1 s and is handed over at 1.3 s, which tells the game how late the page is.
class LateHandOver : public Battle {
protected:
    void Enter(const std::string& notes) {
        Wardrobe::EnsureLoaded();
        Wardrobe::setTempOutfit("Sera", "Stage");
        EnterChart(120, notes, false);
        RunTo(1);
        const double down = MomentOf(1);
        RunTo(1.3f);
        Input::Press(1, {72, 40}, down);
        RunTo(1.4f);
        Input::Release(1);
    }

    /// Runs frames until the song reaches `time`.
    void RunTo(float time) {
        while (GameState::CurrentTime + TestScene::kFrame / 2 < time) {
            moment += TestScene::kFrame;
            Engine::Step(TestScene::kFrame, moment);
        }
    }
    /// The real moment at which the song is or will be at `time`.
    double MomentOf(float time) const { return moment + (time - GameState::CurrentTime); }

    static int Counted(Judgment judgment) {
        const auto& counts = GameState::CurrentJudgmentCounts();
        return counts.contains(judgment) ? counts.at(judgment) : 0;
    }

    /// In the second column, and flicked up from there; in the third.
    static constexpr Vec2 kOnColumn{204, 40}, kFlicked{204, 70}, kOnNextColumn{336, 40};
    double moment = 1000;
};

TEST_F(LateHandOver, APressOnTimeHitsItsNoteHoweverLateItIsHandedOver) {
    for (const float late : {0.02f, 0.2f, 0.3f}) {
        Enter("4,1,T,0,\n");
        const float note = GameState::CurrentChart->noteData[0].fTime;
        RunTo(note);
        const double pressed = MomentOf(note);
        RunTo(note + late);
        Input::Press(0, kOnColumn, pressed);
        RunTo(note + 0.6f);
        Input::Release(0);
        EXPECT_EQ(Counted(S_RADIANT), 1) << "handed over " << late << " s late";
        EXPECT_EQ(Counted(MISS), 0) << "handed over " << late << " s late";
    }
}

TEST_F(LateHandOver, AFlickIsJudgedAtTheMomentTheFingerMoved) {
    struct Case {
        const char* what;
        float flicked, handedOver;  ///< Seconds after the slide's time.
        bool liftedWithIt, hit;
    };
    // With Sera's stage outfit the slide's window reaches 0.136 s to either side of it, and a miss may be rescued as
    // an OK: so it is the frame that is handed the flick that must hit it.
    for (const auto& [what, flicked, handedOver, liftedWithIt, hit] :
         {Case{"on time, handed over at once", 0, 0.02f, false, true},
          Case{"on time, handed over late", 0.01f, 0.3f, false, true},
          Case{"on time, handed over late with the finger's lift", 0.01f, 0.3f, true, true},
          Case{"late, handed over at once", 0.16f, 0.18f, false, false}}) {
        Enter("4,1,^,0,\n");
        const float slide = GameState::CurrentChart->noteData[0].fTime;
        RunTo(slide - 0.5f);
        Input::Press(0, kOnColumn);
        RunTo(slide + flicked);
        const double moved = MomentOf(slide + flicked);
        RunTo(slide + handedOver);
        Input::Move(0, kFlicked, moved);
        if (liftedWithIt) Input::Release(0);
        RunTo(slide + handedOver + 2 * TestScene::kFrame);
        EXPECT_EQ(Counted(OK), hit ? 1 : 0) << what;
        Input::Release(0);
    }
}

TEST_F(LateHandOver, AFingerHoldsFromTheMomentItMovedOnToTheHold) {
    struct Case {
        const char* what;
        float moved, handedOver;  ///< Seconds after the hold's end.
        bool held;
    };
    // A hold from the second column at 2 s to its end in the third half a second later. Its end waits 0.096 s to
    // either side with Sera's stage outfit.
    for (const auto& [what, moved, handedOver, held] : {Case{"in time, handed over at once", -0.25f, -0.23f, true},
                                                        Case{"in time, handed over late", -0.25f, 0.2f, true},
                                                        Case{"late, handed over at once", 0.2f, 0.22f, false}}) {
        Enter("4,1,T,0,,1\n5,2,X,0,\n");
        const float start = GameState::CurrentChart->noteData[0].fTime,
                    end = GameState::CurrentChart->noteData[1].fTime;
        RunTo(start);
        Input::Press(0, kOnColumn);
        RunTo(end + moved);
        const double moment = MomentOf(end + moved);
        RunTo(end + handedOver);
        Input::Move(0, kOnNextColumn, moment);
        RunTo(end + std::max(handedOver, 0.f) + 2 * TestScene::kFrame);
        EXPECT_EQ(Counted(OK), held ? 1 : 0) << what;
        Input::Release(0);
    }
}

}  // namespace
}  // namespace vf
