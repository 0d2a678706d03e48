#include "avatar/player.h"
#include "core/field/note_field.h"
#include "core/play/game_manager.h"
#include "platform/audio/audio_source.h"
#include "progress/save/save_manager.h"
#include "support/battle.h"

namespace vf {
namespace {

class Lessons : public Battle {
protected:
    void Begin() {
        GameState::Tutorial = true;
        Enter(*SongData::Find("tutorial"));
        DismissNext();
    }

    /// Plays, out of harm's way, until a lesson comes up.
    void AwaitLesson() {
        for (int frame = 0; frame < 5000 && !GameState::TutorialMessage; ++frame) {
            Player::instance->Owner().SetPosition(Vec2(20, 0));
            scene.Frames();
        }
        ASSERT_TRUE(GameState::TutorialMessage);
        scene.Frames(60);
    }

    void DismissNext() {
        AwaitLesson();
        GameState::gameManager->hideTutorial();
    }

    static void TakeHits(int count) {
        for (int i = 0; i < count; ++i) GameState::LogTutorial();
    }
};

TEST_F(Lessons, TheFirstLessonComesAfterTheGatesHaveOpenedThoughTheFirstFramesStall) {
    // In a window the frames that put the scene together and first draw it take long; a clock counts a third of a
    // second of each at most, and the gates, on the same clocks, open well before the lesson's check.
    constexpr int kStalledFrames = 4, kRestOfTheWait = 120;
    for (const double stall : {TestScene::kFrame, 0.2, 2.0}) {
        Scenes::Unload();
        GameState::Reset();
        GameState::Tutorial = GameState::GatesClosed = true;
        GameState::SetCurrentSongData(std::make_shared<SongData>(*SongData::Find("tutorial")));
        Scenes::Load("RhythmGame");
        for (int frame = 0; frame < kStalledFrames; ++frame) Engine::Step(stall);
        scene.Frames(kRestOfTheWait);
        EXPECT_TRUE(GameState::TutorialMessage) << stall;
        EXPECT_FALSE(GameState::GatesClosed) << stall;
    }
}

TEST_F(Lessons, TheFirstVerseIsReplayedFromTheTopAndThenAllowsOneHitMore) {
    Begin();
    TakeHits(2);
    DismissNext();
    EXPECT_EQ(GameState::CurrentBeat, -4);
    EXPECT_EQ(GameState::Score(), 0);
    TakeHits(2);
    DismissNext();
    EXPECT_EQ(GameState::CurrentVerse, 1);
}

TEST_F(Lessons, APassKeepsTheNotesThatAreAlreadyOnTheField) {
    SaveManager::save.settings.ScrollSpeedStandard = 0.25f;
    SaveManager::SaveData();
    Begin();
    DismissNext();
    AwaitLesson();
    const int next = GameState::gameManager->noteField->curNote;
    ASSERT_GT(next, 29);
    GameState::gameManager->hideTutorial();
    EXPECT_EQ(GameState::gameManager->noteField->curNote, next);
}

TEST_F(Lessons, TheLastVerseIsReplayedAfterItsMusicHasEnded) {
    Begin();
    for (int verse = 0; verse < 3; ++verse) DismissNext();
    TakeHits(2);
    DismissNext();
    EXPECT_EQ(GameState::gameManager->noteField->curNote, 72);
    scene.Frames(30);
    EXPECT_TRUE(GameState::gameManager->music->IsPlaying());
    EXPECT_NEAR(GameState::CurrentBeat, 148, 0.2);
    EXPECT_FALSE(GameState::songEnding);
}

}  // namespace
}  // namespace vf
