/*
 * Checks the mapping between song time and beat in both directions over a chart with tempo changes
 * and stops, and the fallback for a chart with no tempo. Turning a time into a beat also updates
 * the shared GameState::CurrentBPM, so that value is read right after the call.
 */
#include "core/chart/sync_manager.h"

#include <gtest/gtest.h>

#include "core/chart/chart.h"
#include "core/state/game_state.h"
#include "support/fresh_game.h"

namespace vf {
namespace {

using BeatMapping = FreshGame;

// Beat 2 falls at 0.05 + 2 * 0.5 = 1.05 s. After the 1 s stop, beat 3 comes at 2.55 s, and beat 8
// at 5.05 s.
TEST_F(BeatMapping, FollowsTemposAndStopsBothWays) {
    // The second stop lies on the change of tempo.
    const Chart chart{.bpms = {{0, 120}, {8, 60}}, .stops = {{2, 1}, {8, 0.5f}, {11, 2}}};
    struct Case {
        float time, beat, bpm;
    };
    for (const auto [time, beat, bpm] : {Case{-3.95f, -8, 120},
                                         {0, -0.1f, 120},
                                         {1.05f, 2, 120},
                                         {2.55f, 3, 120},
                                         {7.55f, 10, 60},
                                         {11.55f, 12, 60}}) {
        EXPECT_NEAR(SyncManager::GetBeatAtTime(chart, time), beat, 1e-4) << "at " << time;
        EXPECT_EQ(GameState::CurrentBPM, bpm) << "at " << time;
        EXPECT_NEAR(SyncManager::GetTimeAtBeat(chart, beat), time, 1e-4) << "on " << beat;
        EXPECT_EQ(SyncManager::GetBPMAtBeat(chart, beat), bpm) << "on " << beat;
    }
    // During a stop the beat stands still, so many times share one beat and the way back is not
    // checked here.
    for (const auto [time, beat, bpm] : {Case{1.55f, 2}, {5.3f, 8}, {10, 11}})
        EXPECT_EQ(SyncManager::GetBeatAtTime(chart, time), beat) << "within the stop at " << time;
}

TEST_F(BeatMapping, AChartWithoutTempoHasNoBeat) {
    EXPECT_EQ(SyncManager::GetBeatAtTime(Chart(), 3), -1);
    EXPECT_EQ(GameState::CurrentBPM, 60);
}

}  // namespace
}  // namespace vf
