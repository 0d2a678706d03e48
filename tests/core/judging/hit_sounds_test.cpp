#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/chart/chart.h"
#include "core/field/burst_cover.h"
#include "core/play/game_manager.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"
#include "support/battle.h"

namespace vf {
namespace {

/// Seconds of silence before a sound counts as a new one.
constexpr float kGap = 0.05f;

class HitSounds : public Battle {};

TEST_F(HitSounds, AutoplaySoundsEachHitAtItsOwnTimeWhereverFramesFall) {
    // At 131 BPM the beats fall at every point within the 1/60 s frames.
    std::string notes;
    for (int beat = 4; beat < 20; ++beat) notes += std::to_string(beat) + "," + std::to_string(beat % 4) + ",T,0,\n";
    EnterChart(131, notes, true);
    GameState::gameManager->music->SetVolume(0);

    std::vector<float> onsets;  // In song time, from each frame's mix, which starts at the moment of the frame before.
    int silent = 0;
    while (GameState::CurrentBeat < 21) {
        const float frameTime = GameState::CurrentTime;
        scene.Frames();
        const std::span mix = AudioOutput::Get().LastMix();
        for (size_t i = 0; i < mix.size(); ++i) {
            if (std::abs(mix[i].left) < 1e-4f) {
                ++silent;
                continue;
            }
            if (static_cast<float>(silent) >= kGap * kMixRate && GameState::CurrentBeat > 3)
                onsets.push_back(frameTime + static_cast<float>(i) / kMixRate);
            silent = 0;
        }
    }
    const std::vector<NoteDataItem>& taps = GameState::CurrentChart->noteData;
    ASSERT_EQ(onsets.size(), taps.size());
    for (size_t i = 0; i < taps.size(); ++i)
        EXPECT_NEAR(onsets[i], taps[i].fTime - kAutoplayLead, 1e-4) << "beat " << taps[i].fBeat;
}

}  // namespace
}  // namespace vf
