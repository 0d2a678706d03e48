#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/novel/script/script.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace vf {

class ChoicePanel;
class PrinterPanel;
class VariableInputUI;

/// Plays one story script at a time. A statement that fails is logged with its file and line, and play goes on.
class ScriptPlayer final : public Component {
public:
    /// How long auto-play leaves a revealed text on screen, in seconds.
    struct AutoPlayDelays {
        float base = 1;
        /// The most reading time that one glyph adds.
        float maxPerGlyph = 0.2f;
    };

    static void Describe(Schema<ScriptPlayer>& s);

    /// Stops what is playing, starts loading the script's pictures, and plays it from the next frame on.
    void Play(const std::string& scriptName, const std::string& label = "");
    void Play(std::shared_ptr<const Script> script, std::string_view label, bool inJapanese);
    void Stop();
    /// Stops, and switches skipping and auto-play off.
    void Reset();
    bool IsPlaying() const { return run.IsRunning(); }

    /// The reader's tap: completes the text that is being revealed, or goes on from a complete one.
    void Continue() { continued = true; }
    /// A printed text has not been tapped away yet.
    bool IsWaitingForInput() const { return static_cast<bool>(printing); }
    /// Goes on after an `@input`.
    void Resume() { awaitingValue = false; }

    void HidePrinters();

    /// Runs one statement, which may come from outside the script in play.
    Routine Execute(Statement statement, std::string file);
    /// Starts one command line, such as "EndChapter", in the same way.
    void RunCommand(std::string_view line);

    bool skipping = false;
    bool autoPlay = false;
    AutoPlayDelays autoPlayDelays;

    /// Gets the speaker whose line is being revealed, and the empty text afterwards.
    Event<std::string> onSpeakerChanged;
    /// An error has left no script playing.
    Event<> onFailed;

private:
    struct Position {
        std::shared_ptr<const Script> script;
        size_t next = 0;
    };

    void OnUpdate() override;
    void OnLateUpdate() override;

    Routine Run(unsigned ownPlay);
    void Jump(std::shared_ptr<const Script> script, std::string_view label);
    void Report(std::string_view where, const std::exception& error);

    Routine Perform(const Statement::Say& say);
    Routine Perform(const Statement::Choice& choice);
    Routine Perform(const Statement::Input& input);
    Routine Perform(const Statement::Pause& pause);
    Routine Perform(const Statement::AwaitUI& wait);
    void Perform(const Statement::Assign& assign);
    void Perform(const Statement::Branch& branch);
    void Perform(const Statement::Goto& jump) { Jump(position.script, jump.label); }
    void Perform(const Statement::Call& call);
    void Perform(const Statement::Return&);
    void Perform(const Statement::Stop&) { Stop(); }
    void Perform(const CommandCall& call);

    std::string Shown(const ScriptText& text) const;
    void ShowLine(PrinterPanel& printer, const Statement::Say& say);
    Routine AwaitReader(int glyphs);

    Ref<PrinterPanel> dialoguePrinter, fullScreenPrinter;
    Ref<ChoicePanel> choicePanel;
    Ref<VariableInputUI> inputPanel;
    /// Seconds for each glyph, before the printer's own changes.
    float revealDelay = 0.03f;

    Position position;
    std::vector<Position> callers;
    bool japanese = false;
    /// Counts the stops, since a routine that a command stops runs on to its next wait.
    unsigned play = 0;
    RoutineHandle run;

    Ref<PrinterPanel> printing;
    bool continued = false, awaitingValue = false;
};

}  // namespace vf
