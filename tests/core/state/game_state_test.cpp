/*
 * Tests the static state of a play session: judgments, combos and stars, pausing, the song clock,
 * the count-in, glitch strength, saved settings and the timing offset. GameState is shared by all
 * its callers, so the PlayState tests use the FreshGame fixture and set the fields they depend on.
 * Several tests chain their steps, each starting from the state that the one before left.
 */
#include "core/state/game_state.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "avatar/player_vitals.h"
#include "core/chart/chart.h"
#include "core/state/play_rules.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/base/strings.h"
#include "platform/time/time.h"
#include "progress/save/save_format.h"
#include "progress/save/save_manager.h"
#include "support/fresh_game.h"

namespace vf {
namespace {

using enum Judgment;
using PlayState = FreshGame;

TEST_F(PlayState, AStarIsAwardedOnceAndOnlyFallsAfterwards) {
    struct Case {
        std::vector<Judgment> before, after;
        bool damaged;
        Star star;
    };
    // Judgments given before PromoteStar decide the star, and later ones can only lower it: with
    // none before, a SPARK afterwards turns gold into silver, while an S_RADIANT after a MISS
    // raises nothing. The combo break before the award costs nothing, as the first case still
    // earns gold; the one after it leaves CLEAR.
    for (const Case& c : {Case{{S_RADIANT, OK}, {OK}, false, Star::GOLD},
                          {{RADIANT}, {}, false, Star::SILVER},
                          {{MISS}, {S_RADIANT}, false, Star::CLEAR},
                          {{}, {SPARK}, false, Star::SILVER},
                          {{}, {RADIANT, MISS}, false, Star::CLEAR},
                          {{}, {}, true, Star::CLEAR}}) {
        GameState::ResetVerseInfo();
        PlayerVitals::verseDamage = c.damaged;
        for (const Judgment judgment : c.before) GameState::IncreaseJudgment(judgment, 1);
        GameState::BreakCombo();
        EXPECT_EQ(GameState::CurrentStar(), Star::NONE);
        GameState::PromoteStar();
        for (const Judgment judgment : c.after) GameState::IncreaseJudgment(judgment, 1);
        EXPECT_EQ(GameState::CurrentStar(), c.star);
        GameState::BreakCombo();
        EXPECT_EQ(GameState::CurrentStar(), Star::CLEAR);
    }
    // The last case leaves this static flag set.
    PlayerVitals::verseDamage = false;
}

TEST_F(PlayState, EachVerseKeepsItsOwnTallyUntilTheReset) {
    GameState::GameMode = "practice";
    for (const int verse : {0, 1}) {
        GameState::CurrentVerse = verse;
        for (const Judgment judgment : {OK, RADIANT, SPARK, MISS, MISS}) GameState::IncreaseTP(judgment);
        GameState::IncreaseCombo(5);
        GameState::BreakCombo();
        GameState::IncreaseCombo(2);
    }
    // Only the current verse, 1, is cleared. Verse 0 keeps its five judgments at a maximum of 1
    // each, a negative sum, and its best combo of 5 rather than the 2 that followed the break.
    GameState::ResetThisVerse();
    EXPECT_THAT(GameState::VerseTP, testing::ElementsAre(-0.5f, 0, 0, 0, 0));
    EXPECT_THAT(GameState::MaxVerseTP, testing::ElementsAre(5, 0, 0, 0, 0));
    EXPECT_THAT(GameState::MaxVerseCombo, testing::ElementsAre(5, 0, 0, 0, 0));

    GameState::Reset();
    EXPECT_EQ(GameState::CurrentVerse, 0);
    EXPECT_EQ(GameState::MaxTP(), 0);
    EXPECT_EQ(GameState::GameMode, "practice");
}

TEST_F(PlayState, ResumingCountsFourBeatsUnlessTheCountInStillRuns) {
    GameState::CurrentBPM = 120;
    // The second round begins while the first resume is still counting down, so its first Pause
    // also shows that pausing again stops a countdown.
    for (const float beat : {10, -2}) {
        GameState::CurrentBeat = beat;
        GameState::Pause();
        EXPECT_TRUE(GameState::paused && !GameState::unpausing && Time::scale == 0);
        GameState::Pause();
        EXPECT_TRUE(GameState::paused && GameState::unpausing && Time::scale == 1);
        // Four beats at 120 BPM last 2 seconds, and 0.05 comes on top. At beat -2 the song's own
        // count-in is still running, so there is nothing to wait for.
        EXPECT_FLOAT_EQ(GameState::pauseCountdown, beat > 0 ? 2.05f : 0);
    }
    GameState::Pause();
    GameState::gameover = true;
    GameState::Pause();
    EXPECT_FALSE(GameState::unpausing);
}

TEST_F(PlayState, TheClockSnapsToTheAudioUntilItHasToDoSoTooOften) {
    const auto snaps = [](float seconds, float drift) {
        GameState::AdvanceClock(seconds, 1);
        const float audioTime = GameState::CurrentTime + drift;
        GameState::Resync(audioTime);
        return GameState::CurrentTime == audioTime;
    };
    // A drift of 0.03 seconds is tolerated and one of 0.04 is corrected. Fifty corrections 2.6
    // seconds apart all go through, but after 21 in quick succession the next is refused, even at
    // half a second's drift.
    EXPECT_FALSE(snaps(0.5f, 0.03f));
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(snaps(2.6f, 0.04f));

    GameState::Reset();
    GameState::SetSongTime(2);
    for (int i = 0; i < 21; ++i) EXPECT_TRUE(snaps(0.01f, 0.04f));
    EXPECT_FALSE(snaps(0.01f, 0.5f));
}

TEST_F(PlayState, TheClockRunsAtThePitchAndHeedsTheMusicOnceItHasStarted) {
    Object& object = Object::Create("Music");
    AudioSource& music = object.Add<AudioSource>();
    music.SetClip(AudioClip::Named("songs/tutorial/audio"));
    music.SetPitch(1.5f);
    music.SetTime(10);
    Time::Advance(0.1);
    // With the flag false the music's position of 10 is ignored and the clock moves by 0.1 seconds
    // times the pitch of 1.5. With it true the clock takes over the position.
    GameState::UpdateTime(music, false);
    EXPECT_FLOAT_EQ(GameState::CurrentTime, 0.15f);
    GameState::UpdateTime(music, true);
    EXPECT_FLOAT_EQ(GameState::CurrentTime, 10);
    object.Destroy();
}

TEST_F(PlayState, TheClockKeepsTimeThroughTheLongestSong) {
    GameState::SetSongTime(-3.7f);
    constexpr int kFrames = 6 * 60 * 60;
    // Six minutes at 60 frames a second make 21,600 additions. Above 256 a float moves in steps of
    // about 0.00003, so rounding in a plain float sum could pile up past the tolerance.
    for (int frame = 0; frame < kFrames; ++frame) GameState::AdvanceClock(1 / 60.0f, 1);
    EXPECT_NEAR(GameState::CurrentTime, -3.7 + kFrames / 60.0, 1e-4);
}

TEST_F(PlayState, AJumpMovesTheClockAndTheDrawnBeat) {
    GameState::CurrentChart = std::make_shared<Chart>(Chart{.bpms = {{0, 120}}});
    GameState::VisualDelay = 0.1f;
    GameState::SetCurrentBeat(-8);
    // Eight beats at 120 BPM are 4 seconds, and the clock stands 0.05 later than -4. The visual
    // delay of 0.1 seconds is 0.2 beats, by which the drawn beat trails.
    EXPECT_FLOAT_EQ(GameState::CurrentTime, -3.95f);
    EXPECT_FLOAT_EQ(GameState::CurrentVisibleBeat, -8.2f);
}

TEST(CountIn, TicksComeAheadOfTheDigitsByTheOffset) {
    std::string cues;
    constexpr float kStep = 1 / 16.0f;
    // Starting half a step in keeps whole beats off the edges of the intervals: the first runs
    // from -8.03125 to -7.96875. The intervals adjoin, so no moment is skipped or seen twice.
    for (float beat = -8 + kStep / 2; beat < 0; beat += kStep) {
        const CountInCue cue = CountInCueBetween(beat - kStep, beat, 0, -0.1f);
        if (cue.tick) cues += '.';
        if (cue.digit) cues += std::to_string(*cue.digit);
    }
    EXPECT_EQ(cues, ".3.2.1.0");
}

TEST(Glitch, GrowsWithTheDanger) {
    EXPECT_FLOAT_EQ(GlitchPeak(DamageType::Bullet, 1000, 280, true), 0.6f);
    EXPECT_FLOAT_EQ(GlitchPeak(DamageType::Bullet, 280, 280, false), 0.7f);
    EXPECT_FLOAT_EQ(GlitchPeak(DamageType::HalfMine, 1000, 280, true), 0.45f);
    EXPECT_EQ(GlitchPeak(DamageType::Note, 1, 280, true), 0);
    EXPECT_EQ(GlitchPeak(DamageType::Note, 0, 280, true), 1);
}

TEST_F(PlayState, SettingsSurviveARelaunchAndUnsavedChangesDoNot) {
    GameState::loadSettings();
    EXPECT_TRUE(std::filesystem::exists(data.path / "gamesave.save"));
    GameState::MusicVolume = 80;
    GameState::AudioBuffer = 5;
    // saveSettings must write the settings alone: this name, changed in memory only, has to be
    // gone after the relaunch.
    SaveManager::save.Username = "unsaved";
    GameState::saveSettings();

    Relaunch();
    GameState::loadSettings();
    EXPECT_EQ(GameState::MusicGain(), 0.4f);
    EXPECT_EQ(Audio::BufferSize(), 256);
    EXPECT_EQ(SaveManager::save.Username, "");
}

TEST_F(PlayState, AnOlderSaveWithoutSettingsLeavesThoseInPlay) {
    Save old;
    old.exSettings.AudioBuffer = 2;
    // The member's name is blotted out, as if the record had never had it.
    const std::string bytes = Replace(EncodeSave(old), "\x08settings", "\x08????????");
    std::filesystem::create_directories(SaveManager::path().parent_path());
    std::ofstream(SaveManager::path(), std::ios::binary) << bytes;

    // Set before loading, to show that a file without the record leaves the value in play. Saving
    // then writes the record, which clears lacksSettings.
    GameState::MusicVolume = 80;
    GameState::loadSettings();
    EXPECT_EQ(GameState::MusicVolume, 80);
    EXPECT_EQ(GameState::AudioBuffer, 2) << "the further settings, which the file has";
    GameState::saveSettings();
    EXPECT_EQ(SaveManager::LoadData().settings.MusicVolume, 80);
    EXPECT_FALSE(SaveManager::save.lacksSettings);
}

TEST_F(PlayState, TheOffsetFallsBackOnlyIfTheDefaultFitsBetter) {
    GameState::GlobalOffset = -0.02f;
    GameState::sanityCheckOffset();
    // Neither the empty log above nor this mixed one moves the offset, despite the -1 under OK.
    // The log further down, with early S_RADIANT hits alone, does.
    GameState::OffsetLog = {{S_RADIANT, {0.02f}}, {RADIANT, {-0.01f}}, {OK, {-1}}};
    GameState::sanityCheckOffset();
    EXPECT_EQ(GameState::GlobalOffset, -0.02f);

    GameState::OffsetLog = {{S_RADIANT, {-0.03f, -0.02f}}};
    GameState::sanityCheckOffset();
    EXPECT_EQ(GameState::GlobalOffset, GameState::DefaultOffset);
    EXPECT_TRUE(std::filesystem::exists(SaveManager::path()));
}

}  // namespace
}  // namespace vf
