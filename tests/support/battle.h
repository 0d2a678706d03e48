#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/chart/song_data.h"
#include "core/state/game_state.h"
#include "patterns/boss.h"
#include "patterns/engine/danmaku_emitter.h"
#include "patterns/verix_danmaku_base.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "support/fresh_game.h"
#include "support/test_scene.h"

namespace vf {

/// The play scene, with the notes playing themselves. A song starts at beat -8, so patterns under test begin there.
class Battle : public FreshGame {
protected:
    void Enter(const SongData& song, Difficulty difficulty = Difficulty::EASY, bool autoplay = true) {
        Scenes::Unload();
        GameState::Reset();
        GameState::SetCurrentSongData(std::make_shared<SongData>(song));
        GameState::CurrentDifficulty = difficulty;
        GameState::autoplay = autoplay;
        Scenes::Load("RhythmGame");
        scene.Frames();
    }

    /// The easy chart's lines between "`notes:" and "//end notes", at one tempo, against a boss that does nothing.
    void EnterChart(float bpm, const std::string& notes, bool autoplay) {
        SongData song = *SongData::Find("poler");
        song.FileData = "//CHART - ez\n`bpms:\n0," + std::to_string(bpm) + "\n//end bpms\n`notes:\n" + notes +
                        "//end notes\n//END CHART\n";
        song.Boss = {"bosses/default"};
        song.BulletAddress = data.path / "test.lua";
        ReplaceFile(song.BulletAddress, "function CreateEasyPatterns() end");
        Enter(song, Difficulty::EASY, autoplay);
    }

    /// A song at 128 BPM, whose verses end at 64, 128 and 192, with this script from the data folder.
    void EnterWithScript(const std::string& script) {
        SongData song = *SongData::Find("poler");
        song.Boss = {"bosses/starts"};
        song.BulletAddress = data.path / "test.lua";
        ReplaceFile(song.BulletAddress, script);
        Enter(song);
    }

    void Play(const std::string& commands) {
        EnterWithScript("function CreateEasyPatterns() " + commands + " end");
        EXPECT_EQ(Patterns().error, "");
    }

    void RunTo(float beat) {
        for (int frame = 0; frame < 10'000 && GameState::CurrentBeat < beat; ++frame) scene.Frames();
    }

    static VerixDanmakuBase& Patterns() { return *GameState::Boss->danmaku; }

    static std::span<Bullet> BulletsOf(const char* type) {
        return Patterns().Get<DanmakuEmitter>()->GetPool(*Patterns().TypeNamed(type)).Bullets();
    }

    static std::vector<DanmakuEvent> EventsOf(EventType type) {
        std::vector<DanmakuEvent> events = Patterns().danmakuEvents;
        std::erase_if(events, [=](const DanmakuEvent& event) { return event.type != type; });
        return events;
    }

    int TimesLogged(const std::string& text) const {
        return std::ranges::count_if(log.lines, [&](const std::string& line) { return line.find(text) != line.npos; });
    }

    void TearDown() override { EXPECT_EQ(TimesLogged("Callback failed"), 0) << testing::PrintToString(log.lines); }

    TestScene scene;
};

}  // namespace vf
