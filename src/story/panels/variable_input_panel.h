#pragma once

#include <string>

#include "platform/novel/ui/variable_input_ui.h"
#include "platform/scene/event.h"

namespace vf {

class Button;
class Label;
class TextField;

/// Asks the player for a story variable's value. The answer for `Joker` is their name, which goes into the save.
class VariableInputPanel final : public VariableInputUI {
public:
    /// A question with its unfinished answer, from which it can be put back.
    struct State {
        static void Describe(Schema<State>& s);

        std::string VariableName, SummaryText, InputFieldText;
        bool PlayOnSubmit = false;
    };

    static void Describe(Schema<VariableInputPanel>& s);

    void Show(const std::string& variable, const std::string& summary, const std::string& predefinedValue,
              bool resumeAfterwards) override;
    /// Takes the answer without the blanks at its ends, and refuses a blank one and the banned names.
    void HandleSubmit();

    State SerializeState() const;
    void DeserializeState(const State& state);

private:
    void OnWake() override;
    void OnUpdate() override;
    void HandleVisibilityChanged(bool nowVisible) override;
    void SetSummary(const std::string& value);
    void HandleInputChanged(const std::string& text);
    /// Says beside OK why it is refused: a cast member's name at once, a blank answer once the player has tried it.
    void ShowRefusal(bool tried);

    Ref<TextField> inputField;
    Ref<Button> submitButton;
    bool activateOnShow = true;
    /// The Return key submits too.
    bool submitOnInput = true;
    /// Optional; shown only with a prompt.
    Ref<Object> summaryContainer;
    Event<std::string> onSummaryChanged;
    /// Optional; where the reason for a refusal shows.
    Ref<Label> refusal;
    bool blankTried = false;

    std::string variableName, Summary;
    bool playOnSubmit = false;
};

}  // namespace vf
