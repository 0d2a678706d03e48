/*
 * Plays a story script as one routine, which takes the statement at `position`, moves `position`
 * past it, and waits until that statement is done. Statements that need the reader, the clock or a
 * panel are coroutines; the others act at once, some of them by moving `position`. Calls keep
 * their way back in `callers`. Continue and Resume only set flags, which the waiting routines look
 * at. Stop ends a play by changing `play`, and failures go to Report, which tells listeners only
 * when nothing plays any longer.
 */
#include "platform/novel/script/script_player.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/novel/novel.h"
#include "platform/novel/novel_setup.h"
#include "platform/novel/script/commands.h"
#include "platform/novel/stage/novel_stage.h"
#include "platform/novel/ui/choice_panel.h"
#include "platform/novel/ui/printer_panel.h"
#include "platform/novel/ui/variable_input_ui.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"

namespace vf {
namespace {

/// A script that loops without waiting gets no more than this, so the frame still ends.
constexpr int kStatementsPerFrame = 1000;
// Bounds `callers`, which a script that calls itself without returning would otherwise grow for
// ever.
constexpr size_t kMaxCallDepth = 64;

constexpr float kSkipSecondsPerText = 0.06f;
constexpr float kShortestAutoPlayWait = 1;
constexpr float kReadingSecondsPerGlyph = 0.03f;

std::shared_ptr<const Script> RequireScript(std::string_view name) {
    if (auto script = Script::Find(name)) return script;
    throw std::runtime_error(fmt::format("there is no story script '{}'", name));
}

}  // namespace

void ScriptPlayer::Describe(Schema<ScriptPlayer>& s) {
    s.Field("dialoguePrinter", &ScriptPlayer::dialoguePrinter);
    s.Field("fullScreenPrinter", &ScriptPlayer::fullScreenPrinter);
    s.Field("choicePanel", &ScriptPlayer::choicePanel);
    s.Field("inputPanel", &ScriptPlayer::inputPanel);
    s.Field("revealDelay", &ScriptPlayer::revealDelay);
    s.Field("skipping", &ScriptPlayer::skipping);
    s.Field("autoPlay", &ScriptPlayer::autoPlay);
    s.Field("onFailed", &ScriptPlayer::onFailed);
    s.Property("playing", &ScriptPlayer::IsPlaying);
    s.Property("waitingForInput", &ScriptPlayer::IsWaitingForInput);
    s.Operation<void, ScriptPlayer, const std::string&, const std::string&>("Play", &ScriptPlayer::Play);
    s.Operation("Continue", &ScriptPlayer::Continue);
    s.Operation("RunCommand", &ScriptPlayer::RunCommand);
}

void ScriptPlayer::OnUpdate() {
    if (Input::WasPressed(Key::Space) || Input::WasPressed(Key::Return)) Continue();
}

void ScriptPlayer::OnLateUpdate() { Novel::Variables().SaveGlobals(); }

void ScriptPlayer::Play(const std::string& scriptName, const std::string& label) {
    try {
        Play(RequireScript(scriptName), label, scriptName.ends_with(Script::kJapaneseSuffix));
    } catch (const std::exception& error) {
        // An unknown name throws before the other Play has stopped anything; without this the old
        // script would play on and Report would not raise onFailed.
        Stop();
        Report(scriptName, error);
    }
}

void ScriptPlayer::Play(std::shared_ptr<const Script> script, std::string_view label, bool inJapanese) {
    Stop();
    Novel::Stage().PrepareFor(*script);
    Jump(std::move(script), label);
    // Scripts reached by a call keep this language, whatever their own names end with.
    japanese = inJapanese;
    // Stop has already raised `play`, so the new routine gets a number that no earlier one holds.
    run = Start(Run(play));
}

void ScriptPlayer::Stop() {
    // A statement may call this from inside `run`. With `play` going from 4 to 5, the Run that
    // holds 4 leaves its loop once that statement is done.
    ++play;
    run.Stop();
    callers.clear();
    onSpeakerChanged("");
    // A line that is stopped midway does not reach the end of its Perform, where the indicator and
    // `printing` are otherwise cleared.
    if (const Ref<PrinterPanel> printer = std::exchange(printing, {})) printer->SetWaitForInputIndicatorVisible(false);
    choicePanel->SetVisible(false);
    inputPanel->SetVisible(false);
}

void ScriptPlayer::Reset() {
    Stop();
    skipping = autoPlay = false;
}

void ScriptPlayer::HidePrinters() {
    dialoguePrinter->SetVisible(false);
    fullScreenPrinter->SetVisible(false);
}

void ScriptPlayer::Jump(std::shared_ptr<const Script> script, std::string_view label) {
    // An unknown label throws before `position` changes, so after a failed goto the script carries
    // on with the next statement. An empty label means the start.
    const auto entry = script->labels.find(label);
    if (!label.empty() && entry == script->labels.end())
        throw std::runtime_error(fmt::format("{} has no label '{}'", script->file, label));
    position.next = label.empty() ? 0 : entry->second;
    position.script = std::move(script);
}

void ScriptPlayer::Report(std::string_view where, const std::exception& error) {
    Log::Error("Story script failed: {}: {}", where, error.what());
    // While the script still plays, a failed statement is only logged.
    if (!IsPlaying()) onFailed();
}

Routine ScriptPlayer::Run(unsigned ownPlay) {
    for (int count = 0; play == ownPlay && position.next < position.script->statements.size(); ++count) {
        // The count of 0 passes this test too, which puts the first statement in the frame after
        // Play.
        if (count % kStatementsPerFrame == 0) co_await NextFrame();
        // `next` moves on before the statement runs, because jumps overwrite it and a call saves
        // it as the place to return to.
        co_await Execute(position.script->statements[position.next++], position.script->file);
    }
}

// Takes its arguments by value: `position.script` may be replaced while the statement waits, and
// the Perform coroutines hold references into the copy kept here.
Routine ScriptPlayer::Execute(Statement statement, std::string file) {
    // Gives the routine of a statement that takes time, and nothing for one that is done at once.
    const auto begin = [this](const auto& action) -> std::optional<Routine> {
        if constexpr (std::is_void_v<decltype(Perform(action))>) {
            return Perform(action), std::nullopt;
        } else {
            return Perform(action);
        }
    };
    try {
        std::optional<Routine> rest = std::visit(begin, statement.action);
        if (rest) co_await std::move(*rest);
    } catch (const std::exception& error) {
        Report(fmt::format("{}:{}", file, statement.line), error);
    }
}

// The routine is not kept in `run`, so IsPlaying takes no account of it. A goto given this way
// still moves the script's own `position`.
void ScriptPlayer::RunCommand(std::string_view line) {
    Start(Execute(Script::ParseCommand(line, Owner().name), Owner().name));
}

std::string ScriptPlayer::Shown(const ScriptText& text) const {
    return Novel::Variables().Substitute(text.In(japanese));
}

void ScriptPlayer::ShowLine(PrinterPanel& printer, const Statement::Say& say) {
    const Speaker* speaker = say.speaker.empty() ? nullptr : &NovelSetup::Get().SpeakerNamed(say.speaker);
    // A speaker without a model talks without appearing on the stage.
    if (speaker && speaker->model) Novel::Stage().Direct(say.speaker, {.expression = say.expression});
    (say.fullScreen ? dialoguePrinter : fullScreenPrinter)->SetVisible(false);
    printer.SetVisible(true);
    printer.SetActiveAppearance(speaker ? PrinterPanel::DefaultAppearanceName : PrinterPanel::kNarrationAppearance);
    printer.OnAuthorChanged(say.speaker, speaker);
    printer.SetAuthorNameText(speaker ? Shown({speaker->name[0], speaker->name[1]}) : "");
    printer.SetPrintedText(Shown(say.text));
    printer.SetRevealProgress(0);
}

Routine ScriptPlayer::Perform(const Statement::Say& say) {
    PrinterPanel& printer = say.fullScreen ? *fullScreenPrinter : *dialoguePrinter;
    ShowLine(printer, say);
    printing = printer;
    continued = false;
    onSpeakerChanged(say.speaker);
    // Looked at during the reveal, so skipping that is switched on midway hurries the text just as
    // a tap does.
    const PrinterPanel::Hurry hurry = [this] { return continued || skipping; };
    co_await printer.RevealPrintedTextOverTimeAsync(skipping ? 0 : revealDelay, hurry);
    onSpeakerChanged("");

    printer.SetWaitForInputIndicatorVisible(true);
    co_await AwaitReader(printer.GlyphCount());
    printer.SetWaitForInputIndicatorVisible(false);
    printing = nullptr;
}

// Returns on a tap, or once skipping or auto-play has waited long enough. With the default delays
// and 40 glyphs, auto-play waits 1 + 1 + 0.03 * 40 = 3.2 seconds. Both switches are read in each
// frame, so a change takes effect in the middle of a wait.
Routine ScriptPlayer::AwaitReader(int glyphs) {
    const float perGlyph = std::min(kReadingSecondsPerGlyph, autoPlayDelays.maxPerGlyph);
    const float autoWait = kShortestAutoPlayWait + autoPlayDelays.base + perGlyph * static_cast<float>(glyphs);
    // Drops the tap that completed the reveal, which would otherwise dismiss the text as well.
    continued = false;
    for (float waited = 0; !continued; waited += Time::Delta()) {
        if ((skipping && waited >= kSkipSecondsPerText) || (autoPlay && waited >= autoWait)) break;
        co_await NextFrame();
    }
}

Routine ScriptPlayer::Perform(const Statement::Choice& choice) {
    std::vector<std::string> texts;
    for (const auto& option : choice.options) texts.push_back(Shown(option.text));
    // The answer is an index into `texts`, which has the same order as `options`.
    const size_t taken = co_await choicePanel->Ask(texts);
    Jump(position.script, choice.options[taken].label);
}

Routine ScriptPlayer::Perform(const Statement::Input& input) {
    // Raised before the panel is shown, so that a Resume from then on is not lost.
    awaitingValue = true;
    inputPanel->Show(input.variable, Shown(input.prompt), Novel::Variables().Text(input.variable), true);
    co_await Until([this] { return !awaitingValue; });
}

Routine ScriptPlayer::Perform(const Statement::Pause& pause) {
    const double end = Time::PreciseNow() + pause.seconds;
    co_await Until([this, end] { return skipping || Time::PreciseNow() >= end; });
}

Routine ScriptPlayer::Perform(const Statement::AwaitUI& wait) {
    const Ref<NovelUI> ui = Novel::UI(wait.name);
    co_await Until([ui] { return !ui->IsVisible(); });
}

void ScriptPlayer::Perform(const Statement::Assign& assign) {
    Novel::Variables().Set(assign.variable, assign.value.Evaluate(Novel::Variables()));
}

void ScriptPlayer::Perform(const Statement::Branch& branch) {
    // `next` already points past the branch, so a condition that holds needs no action. With the
    // branch at 4 and a target of 9, one that fails skips statements 5 to 8.
    if (!branch.unless || !branch.unless->Holds(Novel::Variables())) position.next = branch.target;
}

void ScriptPlayer::Perform(const Statement::Call& call) {
    if (callers.size() == kMaxCallDepth) {
        // Stopping before the throw lets Report, called from Execute, find nothing playing and
        // raise onFailed.
        Stop();
        throw std::runtime_error("the calls nest too deeply");
    }
    const Position caller = position;
    Jump(call.script.empty() ? position.script : RequireScript(call.script), call.label);
    // Pushed only after the jump has worked, so a missing script or label leaves no stray caller
    // behind.
    callers.push_back(caller);
}

void ScriptPlayer::Perform(const Statement::Return&) {
    if (callers.empty()) {
        Stop();
        throw std::runtime_error("there is no @call to return from");
    }
    position = callers.back();
    callers.pop_back();
}

void ScriptPlayer::Perform(const CommandCall& call) {
    const Commands::Handler handler = Commands::Find(call.name);
    if (!handler) throw std::runtime_error(fmt::format("there is no command '{}'", call.name));
    handler(call);
}

}  // namespace vf
