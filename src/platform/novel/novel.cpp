/*
 * Holds the running story engine as references to three scene objects, and passes the game's calls
 * on to them. Initialize clears what ran before, finds the objects and starts a routine on the
 * player, which completes the start a frame later. The variables live apart from these parts, so
 * they can be reached while no engine runs.
 */
#include "platform/novel/novel.h"

#include <stdexcept>

#include "platform/novel/script/script_player.h"
#include "platform/novel/stage/novel_audio.h"
#include "platform/novel/stage/novel_stage.h"
#include "platform/novel/ui/novel_ui.h"
#include "platform/scene/describe.h"
#include "platform/scene/world.h"

namespace vf {
namespace {

struct {
    Ref<ScriptPlayer> player;
    Ref<NovelStage> stage;
    Ref<NovelAudio> audio;
} parts;

std::string locale = "en";

// The globals are read before the UIs initialise, so that these can already use them. The event
// comes last, when both are done.
Routine FinishInitializing() {
    co_await NextFrame();
    Novel::Variables().LoadGlobals();
    for (const Ref<NovelUI>& ui : World::Root().AllInChildren<NovelUI>())
        Guarded(ui.Get(), [&] { ui->InitializeAsync(); });
    Novel::onInitialized();
}

}  // namespace

void Novel::Describe(Schema<Novel>& s) {
    s.Property("locale", &Novel::SelectedLocale);
    s.Operation("ShowUI", &Novel::ShowUI);
    s.Operation("HideUI", &Novel::HideUI);
    s.Operation("GetVariable", [](std::string_view name) { return Variables().Text(name); });
}

void Novel::Initialize() {
    Shutdown();
    parts = {World::First<ScriptPlayer>(), World::First<NovelStage>(), World::First<NovelAudio>()};
    Player().Start(FinishInitializing());
}

void Novel::Shutdown() {
    // The reset works through the parts, so it must come before they are let go. The variables are
    // cleared even when no engine was running.
    if (parts.player) ResetState();
    parts = {};
    Variables().Clear();
}

void Novel::ResetState() {
    Player().Reset();
    Player().HidePrinters();
    Stage().HideAllCharacters();
    Audio().StopMusic();
    Variables().ClearLocals();
}

// Built on first use and kept until the program ends.
StoryVariables& Novel::Variables() {
    static StoryVariables variables;
    return variables;
}

ScriptPlayer& Novel::Player() { return *parts.player; }
NovelStage& Novel::Stage() { return *parts.stage; }
NovelAudio& Novel::Audio() { return *parts.audio; }

// Searches the scene anew on each call; of several objects with the same name, the first found is
// used.
NovelUI& Novel::UI(std::string_view name) {
    for (const Ref<NovelUI>& ui : World::Root().AllInChildren<NovelUI>())
        if (ui->Owner().name == name) return *ui;
    throw std::runtime_error("there is no story UI '" + std::string(name) + "'");
}

void Novel::ShowUI(std::string_view name) { UI(name).SetVisible(true); }
void Novel::HideUI(std::string_view name) { UI(name).SetVisible(false); }

const std::string& Novel::SelectedLocale() { return locale; }

void Novel::SelectLocale(std::string_view tag) {
    // Set before the event is raised, so that listeners already read the new language.
    locale = tag;
    onLocaleSelected();
}

}  // namespace vf
