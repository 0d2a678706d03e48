/*
 * Drives the event button and the event popup of the folder select, both built around
 * selectedEvent. UpdateEventButton puts the first running event there, viewEvent replaces it with
 * the one picked from the list, and UpdateEventPane draws whatever it holds. selectEvent then
 * hands it to the wardrobe and the game state and starts the scene change.
 */
#include <string>

#include <fmt/core.h>

#include "core/gates/scene_change.h"
#include "core/state/game_state.h"
#include "menus/folder_select/event_selection_button.h"
#include "menus/folder_select/folder_select.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

void ShowDuration(const Object& pane, const CrownEvent& event) {
    const auto remaining = Wardrobe::formatEventRemainingTime(event, false);
    pane.Child("DurationText").SetActive(remaining.has_value());
    pane.Child("OfflineMessage").SetActive(!remaining);
    if (!remaining) return;
    std::string text = Locale::Format("folders.remaining", *remaining);
    // An ephemeral event never gets the rerun line; for the others it is added when the wardrobe
    // has a rerun time to give.
    if (const auto rerun = event.IsEphemeral() ? std::nullopt : Wardrobe::formatEventRerunTime(event))
        text += "\n" + Locale::Format("folders.rerun", *rerun);
    pane.Get<Label>("DurationText")->SetText(text);
}

}  // namespace

void FolderSelect::UpdateEventButton() {
    const auto running = Wardrobe::currentEvents();
    const bool lit = running && !running->empty();
    eventButtonSprite->sprite = lit ? eventButtonOn : eventButtonOff;
    // With nothing running, selectedEvent keeps its earlier value, so the pane can go on showing
    // an event that is not running.
    if (!lit) return eventButtonText->SetKey({"folders.event"});
    selectedEvent = running->front();
    eventButtonText->SetText(Locale::Text("folders.event") + "\n" +
                             Wardrobe::formatEventRemainingTime(*selectedEvent, true).value_or(""));
}

void FolderSelect::toggleEventPopup() {
    // Comes ahead of the checks, so the popup opens on the first running event if there is one,
    // whatever was viewed before.
    UpdateEventButton();
    if (SceneChange::BlocksInput()) return;
    if (noIgnition) return toggleEventUnlockPopup();
    eventPopup->SetActive(!eventPopup->IsActive());
    if (eventPopup->IsActive()) UpdateEventPane();
}

void FolderSelect::toggleEventUnlockPopup() { eventHelpPopup->SetActive(!eventHelpPopup->IsActive()); }

void FolderSelect::viewEvent(const std::string& mode, int id) {
    if (SceneChange::BlocksInput()) return;
    selectedEvent = Wardrobe::getCrownEvent(mode, id);
    UpdateEventPane();
}

void FolderSelect::UpdateEventPane() {
    if (!selectedEvent) return;
    const CrownEvent& event = *selectedEvent;
    const Object& body = eventPopup->Child("EventPane/Body");
    if (const Outfit* outfit = Wardrobe::getOutfitByName(event.character, event.outfit))
        body.Get<Label>("OutfitHeader")->SetText(fmt::format("{} (LV{:02})", outfit->name, outfit->level));

    body.Child("RecursivePane").SetActive(!event.IsEphemeral());
    body.Child("EphemeralPane").SetActive(event.IsEphemeral());
    ShowDuration(body.Child(event.IsEphemeral() ? "EphemeralPane" : "RecursivePane"), event);

    // The id alone does not decide this: event 0 of the recursive kind leaves noMirrorEphemeral
    // hidden.
    const bool noMirror = event.IsEphemeral() && event.id == 0;
    noMirrorEphemeral->SetActive(noMirror);
    normalEphemeral->SetActive(!noMirror);
    // The buttons compare themselves with selectedEvent, so this has to follow the change of
    // selection.
    for (const auto& button : eventPopup->AllInChildren<EventSelectionButton>()) button->updateVisuals();
}

void FolderSelect::selectEvent() {
    if (SceneChange::BlocksInput() || !selectedEvent) return;
    Wardrobe::setEventOutfit(selectedEvent->character, selectedEvent->outfit);
    GameState::Folder = selectedEvent->character;
    GameState::SelectedEvent = selectedEvent;
    GoToNextScene("FancySongSelect");
}

}  // namespace vf
