#include <cstdint>
#include <memory>
#include <string_view>

#include "app/components.h"
#include "core/chart/song_data.h"
#include "core/state/game_state.h"
#include "patterns/boss.h"
#include "patterns/lua/pattern_script.h"
#include "patterns/verix_danmaku_base.h"
#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/storage/temp_folder.h"

namespace vf {
namespace {

/// Budgets that stop an input at the same instruction every time, with processor time behind them: under two seconds
/// in all.
const LuaSandbox::Allowance kLoading{0.5, 2e6}, kEntryPoint{0.5, 2e6};
constexpr const char* kPatternFunctions[] = {"CreateEasyPatterns", "CreateNormalPatterns", "CreateHardPatterns",
                                             "CreateOverloadPatterns"};
constexpr int kUpdates = 3;
/// What scripts queue on the play screen, such as modifier changes and quiz answers, is cleared by a new play scene.
constexpr int kInputsPerScene = 100;

/// The play scene of a song whose boss takes all its events from its script, as a script in the data folder has.
VerixDanmakuBase& Stage() {
    static TempFolder data;
    static int inputs = 0;
    if (inputs++ % kInputsPerScene == 0) {
        SetDataFolder(data.path);
        Scenes::Unload();
        GameState::Reset();
        SongData song = *SongData::Find("poler");
        song.Boss = {"bosses/default"};
        GameState::SetCurrentSongData(std::make_shared<SongData>(song));
        GameState::autoplay = true;
        Scenes::Load("RhythmGame");
        Engine::Step(1.0 / 60);
    }
    return *GameState::Boss->danmaku;
}

}  // namespace
}  // namespace vf

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vf::Log::Redirect([](vf::Log::Level, std::string_view) {});
    vf::RegisterComponents();
    return 0;
}

/// Any text is a script that ends, with or without an error, having at most built some events. It runs as the
/// game runs a script: with the game's globals and the packaged modules, and through its entry points.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vf::VerixDanmakuBase& engine = vf::Stage();
    engine.danmakuEvents.clear();
    vf::PatternLog log;
    vf::PatternScript script(vf::PatternScript::Modules::Packaged, log);
    if (script.Run({reinterpret_cast<const char*>(data), size}, "fuzz", vf::kLoading) || script.InitLua(engine))
        return 0;
    script.CallIfPresent("InitCommand", vf::kEntryPoint);
    script.Call(vf::kPatternFunctions[size % std::size(vf::kPatternFunctions)], vf::kEntryPoint);
    for (int i = 0; i < vf::kUpdates; ++i) script.Update();
    return 0;
}
