#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <thread>

#include <benchmark/benchmark.h>

#include "core/chart/song_data.h"
#include "core/state/game_state.h"
#include "platform/audio/audio.h"
#include "platform/bullets/danmaku_manager.h"
#include "platform/render/draw_queue.h"
#include "platform/render/frame_painter.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/storage/temp_folder.h"
#include "support/captured_log.h"
#include "support/test_scene.h"

namespace {

thread_local long allocations = 0;

}  // namespace

// Weak, so that a sanitizer's own take their place.
[[gnu::weak]] void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(std::max<size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}
[[gnu::weak]] void operator delete(void* memory) noexcept { std::free(memory); }

namespace vf {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

/// It has the most notes, but for the minigame song.
constexpr const char* kDensestSong = "wolf";

/// The play scene, with a song's hardest chart playing itself.
class Battle {
public:
    explicit Battle(SongData song) {
        SetDataFolder(data.path);
        GameState::Reset();
        GameState::CurrentSongData = std::make_shared<SongData>(std::move(song));
        GameState::CurrentDifficulty = Difficulty::OVERLOAD;
        GameState::GameMode = "angel";
        GameState::autoplay = GameState::invuln = true;
        Scenes::Load("RhythmGame");
        TestScene::Frames();
    }
    ~Battle() { SetDataFolder(formerDataFolder); }

    static void RunTo(float beat) {
        while (GameState::CurrentBeat < beat) TestScene::Frames();
    }
    static bool IsNearlyOver() { return GameState::CurrentTime > GameState::CurrentSong->music.Length() - 0.5f; }

private:
    const std::filesystem::path formerDataFolder = DataFolder();
    const TempFolder data;
    const CapturedLog quiet;
    const TestScene scene;
};

/// A frame's work over a whole song, up to its draw list: everything but the mixer, which has a thread of its own, and
/// the GL driver.
void MeasureFrames(benchmark::State& state, const SongData& song) {
    const Battle battle(song);
    Battle::RunTo(32);

    DrawQueue queue;
    DrawList list;
    long stepAllocations = 0;
    for ([[maybe_unused]] auto pass : state) {
        Time::Advance(TestScene::kFrame);
        Audio::Advance(TestScene::kFrame);
        const Clock::time_point start = Clock::now();
        const long before = allocations;
        Engine::StepScene();
        stepAllocations += allocations - before;
        queue.Collect();
        queue.Fill(list, queue.world);
        state.SetIterationTime(Duration(Clock::now() - start).count());
    }
    state.counters["allocations"] = static_cast<double>(stepAllocations);
    state.counters["notes"] = static_cast<double>(GameState::OffsetLog[Judgment::S_RADIANT].size() +
                                                  GameState::OffsetLog[Judgment::OK].size());
    state.counters["bullets"] = DanmakuManager::Current()->BulletCount();
}

/// Without its boss only the notes are at work, and their steps should not allocate.
void PlayFrame(benchmark::State& state, bool withBoss) {
    SongData song = *SongData::Find(kDensestSong);
    if (!withBoss) song.Boss = {"bosses/default"};
    MeasureFrames(state, song);
}
BENCHMARK_CAPTURE(PlayFrame, notesOnly, false)->Iterations(4000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlayFrame, withBoss, true)->Iterations(4000)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// The same with about 2,000 bulk bullets, fired and curved all the while. Once their arrays stand, nothing allocates.
void BulletStorm(benchmark::State& state) {
    const TempFolder scripts;
    SongData song = *SongData::Find(kDensestSong);
    song.Boss = {"bosses/default"};
    song.BulletAddress = scripts.path / "storm.lua";
    ReplaceFile(song.BulletAddress, R"(function CreateOverloadPatterns()
        for beat = 0, 400, 0.25 do
            for i = 1, 36 do self.shot(beat, obj_boss, 10 * i + 13 * beat, 1.6, obj_red_bullet) end
            self.bulletmod(beat, 0.1, 1.6, obj_red_bullet)
        end
    end)");
    MeasureFrames(state, song);
}
BENCHMARK(BulletStorm)->Iterations(4000)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// A frame drawn to the last pixel, and read back.
void PaintBattle(benchmark::State& state) {
    const Battle battle(*SongData::Find(kDensestSong));
    Battle::RunTo(96);
    TakeScreenshot();
    for ([[maybe_unused]] auto pass : state) {
        TestScene::Frames();
        benchmark::DoNotOptimize(TakeScreenshot());
    }
}
BENCHMARK(PaintBattle)->Iterations(600)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

/// Plays a whole song against the sound card, and counts how often the clock snaps after the first second.
void ResyncSnaps(benchmark::State& state) {
    if (!std::getenv("VERSEFALL_REAL_TIME")) return state.SkipWithError("takes minutes: set VERSEFALL_REAL_TIME");
    const Battle battle(*SongData::Find("poler"));
    Audio::SetBufferSize(static_cast<int>(state.range()));
    Audio::Open(Audio::Output::Device);

    int snaps = 0;
    for ([[maybe_unused]] auto pass : state) {
        for (Clock::time_point previous = Clock::now(); !Battle::IsNearlyOver();) {
            std::this_thread::sleep_until(previous + Duration(TestScene::kFrame));
            const Clock::time_point now = Clock::now();
            const float lastSnap = GameState::OldSampleTime;
            Engine::Step(Duration(now - std::exchange(previous, now)).count());
            snaps += GameState::OldSampleTime != lastSnap && GameState::CurrentTime > 1;
        }
    }
    state.counters["snaps"] = snaps;
}
BENCHMARK(ResyncSnaps)->Arg(256)->Arg(512)->Arg(1024)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vf
