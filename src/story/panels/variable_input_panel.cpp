#include "story/panels/variable_input_panel.h"

#include "core/state/game_state.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/novel/novel.h"
#include "platform/novel/script/script_player.h"
#include "platform/scene/describe.h"
#include "platform/ui/button.h"
#include "platform/ui/text_field.h"
#include "progress/save/save_manager.h"

namespace vf {
namespace {

constexpr std::string_view kIdeographicSpace = "\u3000";

bool IsBlank(const std::string& text) { return Trim(Replace(text, kIdeographicSpace, " ")).empty(); }
bool IsAcceptable(const std::string& text) { return !IsBlank(text) && !GameState::IsBannedName(text); }

void StorePlayerName(const std::string& name) {
    Save& save = SaveManager::save;
    if (save.JokerName == name) return;
    Log::Info("Setting joker name: {}", name);
    save.JokerName = name;
    if (save.Username.empty()) {
        Log::Info("No username found, initializing username to joker name");
        save.Username = name;
    }
    SaveManager::SaveData();
}

}  // namespace

void VariableInputPanel::Describe(Schema<VariableInputPanel>& s) {
    s.Base<NovelUI>();
    s.Field("inputField", &VariableInputPanel::inputField);
    s.Field("submitButton", &VariableInputPanel::submitButton);
    s.Field("activateOnShow", &VariableInputPanel::activateOnShow);
    s.Field("submitOnInput", &VariableInputPanel::submitOnInput);
    s.Field("summaryContainer", &VariableInputPanel::summaryContainer);
    s.Field("onSummaryChanged", &VariableInputPanel::onSummaryChanged);
    s.Operation("Show", &VariableInputPanel::Show);
    s.Operation("HandleSubmit", &VariableInputPanel::HandleSubmit);
}

void VariableInputPanel::OnWake() {
    NovelUI::OnWake();
    submitButton->interactable = false;
    submitButton->onClick.Listen(this, [this] { HandleSubmit(); });
    inputField->onChanged.Listen(this, [this](const std::string& text) { HandleInputChanged(text); });
    inputField->onSubmit.Listen(this, [this](const std::string&) {
        if (submitOnInput) HandleSubmit();
        // Return has ended the edit, but a name that was refused has to be changed.
        if (IsVisible()) inputField->Focus();
    });
}

/// A field that is switched off lets go of the keyboard.
void VariableInputPanel::HandleVisibilityChanged(bool nowVisible) { inputField->SetEnabled(nowVisible); }

void VariableInputPanel::Show(const std::string& variable, const std::string& summary,
                              const std::string& predefinedValue, bool resumeAfterwards) {
    variableName = variable;
    playOnSubmit = resumeAfterwards;
    SetSummary(summary);
    inputField->SetText(predefinedValue);
    HandleInputChanged(predefinedValue);
    SetVisible(true);
    if (activateOnShow) inputField->Focus();
}

void VariableInputPanel::SetSummary(const std::string& value) {
    onSummaryChanged(value);
    if (summaryContainer) summaryContainer->SetActive(!IsBlank(value));
}

void VariableInputPanel::HandleInputChanged(const std::string& text) {
    submitButton->interactable = IsAcceptable(text);
}

void VariableInputPanel::HandleSubmit() {
    const std::string text = inputField->Text();
    if (!IsVisible() || !IsAcceptable(text)) return;
    Novel::Variables().Set(variableName, text);
    if (variableName == "Joker") StorePlayerName(text);
    SetVisible(false);
    if (playOnSubmit) Novel::Player().Resume();
}

}  // namespace vf
