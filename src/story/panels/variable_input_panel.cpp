/*
 * Asks the player for one text value and hands it to the story. `Show` fills the panel through
 * `DeserializeState`, so a fresh question and a restored one take the same path. Typing goes
 * through `HandleInputChanged`, which dims or lights the button, while a click or the Return key
 * goes to `HandleSubmit`. That stores an accepted answer, hides the panel and may resume the
 * script; a refused one leaves the panel open, and `ShowRefusal` gives the reason.
 */
#include "story/panels/variable_input_panel.h"

#include "core/state/game_state.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/input/input.h"
#include "platform/locale/locale.h"
#include "platform/novel/novel.h"
#include "platform/novel/script/script_player.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/ui/button.h"
#include "platform/ui/pointers.h"
#include "platform/ui/text_field.h"
#include "progress/save/save_manager.h"

namespace vf {
namespace {

constexpr std::string_view kIdeographicSpace = "\u3000";

/// The text without the blanks at either end, ideographic spaces among them: " Sera" is Sera, and is refused as she is.
std::string WithoutEndBlanks(std::string_view text) {
    // Repeats until a pass removes nothing, since plain and ideographic blanks may alternate. The
    // starting `npos` forces a first pass. An ideographic space, a plain space and "Sera" make 8
    // bytes: the first pass leaves 5, the second 4, and the third changes nothing and ends the
    // loop.
    for (size_t length = text.npos; length != text.size();) {
        length = text.size();
        text = Trim(text);
        if (text.starts_with(kIdeographicSpace)) text.remove_prefix(kIdeographicSpace.size());
        if (text.ends_with(kIdeographicSpace)) text.remove_suffix(kIdeographicSpace.size());
    }
    return std::string(text);
}

bool IsBlank(const std::string& text) { return WithoutEndBlanks(text).empty(); }
// Both the button's state and `HandleSubmit` ask this, so Return can't submit what the button
// would refuse.
bool IsAcceptable(const std::string& text) {
    const std::string answer = WithoutEndBlanks(text);
    return !answer.empty() && !GameState::IsBannedName(answer);
}

// An unchanged name returns before anything is written. `Username` takes the name only while it is
// empty, so one that is already set survives a later change of name.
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

void VariableInputPanel::State::Describe(Schema<State>& s) {
    s.Field("VariableName", &State::VariableName);
    s.Field("SummaryText", &State::SummaryText);
    s.Field("InputFieldText", &State::InputFieldText);
    s.Field("PlayOnSubmit", &State::PlayOnSubmit);
}

void VariableInputPanel::Describe(Schema<VariableInputPanel>& s) {
    s.Base<NovelUI>();
    s.Field("inputField", &VariableInputPanel::inputField);
    s.Field("submitButton", &VariableInputPanel::submitButton);
    s.Field("activateOnShow", &VariableInputPanel::activateOnShow);
    s.Field("submitOnInput", &VariableInputPanel::submitOnInput);
    s.Field("summaryContainer", &VariableInputPanel::summaryContainer);
    s.Field("onSummaryChanged", &VariableInputPanel::onSummaryChanged);
    s.Field("refusal", &VariableInputPanel::refusal);
    s.Field("Summary", &VariableInputPanel::Summary);
    s.Field("variableName", &VariableInputPanel::variableName);
    s.Field("playOnSubmit", &VariableInputPanel::playOnSubmit);
    s.Operation("Show", &VariableInputPanel::Show);
    s.Operation("SetSummary", &VariableInputPanel::SetSummary);
    s.Operation("HandleInputChanged", &VariableInputPanel::HandleInputChanged);
    s.Operation("SerializeState", &VariableInputPanel::SerializeState);
    s.Operation("DeserializeState", &VariableInputPanel::DeserializeState);
    s.Operation("HandleSubmit", &VariableInputPanel::HandleSubmit);
}

void VariableInputPanel::OnWake() {
    NovelUI::OnWake();
    submitButton->interactable = false;
    submitButton->onClick.Listen(this, [this] { HandleSubmit(); });
    inputField->onChanged.Listen(this, [this](const std::string& text) { HandleInputChanged(text); });
    inputField->onSubmit.Listen(this, [this](const std::string&) {
        // An accepted answer has hidden the panel by now, so the check below gives the focus back
        // only after a refusal or when Return doesn't submit.
        if (submitOnInput) HandleSubmit();
        // Return has ended the edit, but a name that was refused has to be changed.
        if (IsVisible()) inputField->Focus();
    });
    // Builds the message again in the new language. Passing false loses nothing, because
    // `blankTried` remembers that a blank answer was tried.
    Locale::changed.Listen(this, [this] { ShowRefusal(false); });
}

/// A tap on OK while it is dimmed says why, as Return does.
void VariableInputPanel::OnUpdate() {
    // While the button is lit its own click listener does the work, so this looks at touches only
    // while it is dimmed.
    if (!IsVisible() || submitButton->interactable) return;
    for (const Touch& touch : Input::Touches())
        if (touch.phase == TouchPhase::Began && Pointers::ControlAt(touch.position).Get() == submitButton.Get())
            ShowRefusal(true);
}

/// A field that is switched off lets go of the keyboard.
void VariableInputPanel::HandleVisibilityChanged(bool nowVisible) { inputField->SetEnabled(nowVisible); }

void VariableInputPanel::Show(const std::string& variable, const std::string& summary,
                              const std::string& predefinedValue, bool resumeAfterwards) {
    DeserializeState({variable, summary, predefinedValue, resumeAfterwards});
    SetVisible(true);
    // The focus comes last, because the field is enabled only as the panel becomes visible.
    if (activateOnShow) inputField->Focus();
}

VariableInputPanel::State VariableInputPanel::SerializeState() const {
    // The values must stand in the order in which `State` declares its members. The text is kept
    // as typed, blanks included, so a restored question looks the same.
    return {variableName, Summary, inputField->Text(), playOnSubmit};
}

void VariableInputPanel::DeserializeState(const State& state) {
    variableName = state.VariableName;
    playOnSubmit = state.PlayOnSubmit;
    SetSummary(state.SummaryText);
    inputField->SetText(state.InputFieldText);
    // Cleared before the call below, so a new question with an empty field doesn't open with a
    // complaint about a blank answer.
    blankTried = false;
    // Called directly, so the button and the message fit the restored text whether or not
    // `SetText` reports a change.
    HandleInputChanged(state.InputFieldText);
}

void VariableInputPanel::SetSummary(const std::string& value) {
    Summary = value;
    onSummaryChanged(value);
    // A prompt made only of blanks, ideographic ones included, counts as none and hides the
    // container.
    if (summaryContainer) summaryContainer->SetActive(!IsBlank(value));
}

void VariableInputPanel::HandleInputChanged(const std::string& text) {
    submitButton->interactable = IsAcceptable(text);
    ShowRefusal(false);
}

void VariableInputPanel::ShowRefusal(bool tried) {
    if (!refusal) return;
    const std::string answer = WithoutEndBlanks(inputField->Text());
    // Once a blank answer has been tried, the message stays while the field is blank, and any
    // other text clears it. After Return on an empty field it shows; typing "A" turns the flag
    // off, and deleting the "A" leaves it off until the next try.
    blankTried = answer.empty() && (tried || blankTried);
    // A banned name is reported whatever `tried` says, so the reason appears while the player is
    // still typing.
    if (!answer.empty() && GameState::IsBannedName(answer))
        refusal->SetText(Locale::Format("story.nameTaken", answer));
    else
        refusal->SetText(blankTried ? Locale::Text("story.nameBlank") : "");
}

void VariableInputPanel::HandleSubmit() {
    const std::string text = WithoutEndBlanks(inputField->Text());
    // Drops a submit that arrives after the panel has closed, so one answer can't be stored, or
    // resume the script, twice.
    if (!IsVisible()) return;
    if (!IsAcceptable(text)) return ShowRefusal(true);
    // The variable and the save are written before the script resumes, so its next lines already
    // read the new answer.
    Novel::Variables().Set(variableName, text);
    if (variableName == "Joker") StorePlayerName(text);
    SetVisible(false);
    if (playOnSubmit) Novel::Player().Resume();
}

}  // namespace vf
