/*
 * Fits the shared reveal to the player's settings and gives each language its own label. Every
 * reveal first scales the delay by the text speed and passes the auto-play setting to the script
 * player, then runs the base routine, so a changed setting counts from the next reveal on. The
 * base's `OnWake` calls `ChooseText`, so the label follows the locale saved at that moment.
 */
#include "story/panels/revealable_text_printer_panel.h"

#include <algorithm>
#include <array>

#include "core/state/game_state.h"
#include "platform/novel/novel.h"
#include "platform/novel/script/script_player.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "progress/save/save_manager.h"

namespace vf {
namespace {

/// From the top left of the text.
constexpr Vec2 kIndicatorSpot{470, -117};

/// By `GameState::TextSpeed`: slow, normal, and all at once.
constexpr std::array<float, 3> kDelayFactors = {3, 1, 0};

/// By `GameState::Autoscroll`: off, slow and fast.
constexpr std::array<std::optional<ScriptPlayer::AutoPlayDelays>, 3> kAutoPlay = {
    std::nullopt, ScriptPlayer::AutoPlayDelays{2, 0.2f}, ScriptPlayer::AutoPlayDelays{0, 0}};

// With three entries, -1 and 3 are both refused; the callers then leave the delay or the player as
// it is.
bool Lists(const auto& table, int setting) { return setting >= 0 && setting < std::ssize(table); }

void ApplyAutoscroll(ScriptPlayer& player) {
    if (!Lists(kAutoPlay, GameState::Autoscroll)) return;
    const auto& delays = kAutoPlay[GameState::Autoscroll];
    player.autoPlay = delays.has_value();
    // Turning auto-play off leaves the player's last delays in place.
    if (delays) player.autoPlayDelays = *delays;
}

}  // namespace

void RevealableTextPrinterPanel::LocalText::Describe(Schema<LocalText>& s) {
    s.Field("name", &LocalText::name);
    s.Field("text", &LocalText::text);
}

void RevealableTextPrinterPanel::Describe(Schema<RevealableTextPrinterPanel>& s) {
    s.Base<RevealingPanel>();
    s.Field("localTexts", &RevealableTextPrinterPanel::localTexts);
}

Routine RevealableTextPrinterPanel::RevealPrintedTextOverTimeAsync(float revealDelay, Hurry hurry) {
    // A delay of 0.02 becomes 0.06 at setting 0. At setting 2 it becomes 0, for which the base
    // shows the whole text at once.
    if (Lists(kDelayFactors, GameState::TextSpeed)) revealDelay *= kDelayFactors[GameState::TextSpeed];
    ApplyAutoscroll(Novel::Player());
    return RevealingPanel::RevealPrintedTextOverTimeAsync(revealDelay, std::move(hurry));
}

Ref<Label> RevealableTextPrinterPanel::ChooseText() { return GetLocalizedText(SaveManager::save.Locale); }

Ref<Label> RevealableTextPrinterPanel::GetLocalizedText(const std::string& locale) {
    for (const LocalText& entry : localTexts) entry.text->Owner().SetActive(false);
    const auto match = std::ranges::find(localTexts, locale, &LocalText::name);
    // The label returned is still hidden; `RevealingPanel::OnWake` activates it. `at` throws if
    // the list is empty.
    return match != localTexts.end() ? match->text : localTexts.at(0).text;
}

void RevealableTextPrinterPanel::PlaceIndicator(Object& indicator, Vec2) const {
    indicator.SetLocalPosition(kIndicatorSpot);
}

}  // namespace vf
