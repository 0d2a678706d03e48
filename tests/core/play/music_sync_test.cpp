/*
 * Checks that music and song clock agree within a millisecond once a song starts and again after a
 * 30-frame pause, both in a standard game and in practice of a later verse.
 */
#include "core/play/game_manager.h"
#include "platform/audio/audio_source.h"
#include "support/battle.h"

namespace vf {
namespace {

class MusicSync : public Battle {
protected:
    /// Seconds by which the music is ahead of the song clock, as of the frame's start.
    static double Lead() { return GameState::gameManager->music->Time() - GameState::CurrentTime; }

    // Called while paused, so this Pause starts the resume. The cap of 600 frames keeps a resume
    // that never ends from hanging the test.
    void Resume() {
        GameState::Pause();
        for (int frame = 0; frame < 600 && GameState::paused; ++frame) scene.Frames();
        scene.Frames();
    }
};

TEST_F(MusicSync, TheMusicStartsAndResumesWhereTheClockStands) {
    for (const auto& [mode, verse] : {std::pair{"standard", 0}, std::pair{"practice", 1}}) {
        GameState::GameMode = mode;
        GameState::PracticeVerse = verse;
        Enter(*SongData::Find("poler"));
        const float start = GameState::CurrentBeat + 12;
        RunTo(start);
        ASSERT_TRUE(GameState::gameManager->music->IsPlaying()) << mode;
        EXPECT_NEAR(Lead(), 0, 1e-3) << mode << ", once it starts";

        GameState::Pause();
        scene.Frames(30);
        EXPECT_FALSE(GameState::gameManager->music->IsPlaying()) << mode;
        Resume();
        EXPECT_NEAR(Lead(), 0, 1e-3) << mode << ", after a pause";
    }
}

}  // namespace
}  // namespace vf
