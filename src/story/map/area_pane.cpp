/*
 * Shows the locations of the area pane and starts the conversation on offer at one of them.
 * CheckAreaEntries gets the offer, enables the entry at its location, fills in the texts of all
 * entries and shows the first through SetAreaInfo. ChooseAreaStory records the conversation as
 * played, pays for it and saves the wardrobe before it starts the script; the recorded name is
 * what lets a later UpdateAreaOffer withdraw the offer.
 */
#include <algorithm>

#include "core/state/game_state.h"
#include "platform/base/log.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/wardrobe.h"
#include "story/map/area_conversations.h"
#include "story/map/area_entry.h"
#include "story/map/example_story_select.h"
#include "story/story_commands.h"

namespace vf {

void ExampleStorySelect::DescribeAreaPane(Schema<ExampleStorySelect>& s) {
    constexpr auto pane = &ExampleStorySelect::areas;
    s.Field("Area", pane, &AreaPane::Area);
    s.Field("AreaToggle", pane, &AreaPane::AreaToggle);
    s.Field("AreaEntries", pane, &AreaPane::AreaEntries);
    s.Field("LocationText", pane, &AreaPane::LocationText);
    s.Field("AreaDescriptionText", pane, &AreaPane::AreaDescriptionText);
    s.Field("LocationBackground", pane, &AreaPane::LocationBackground);
    s.Field("locationMap", pane, &AreaPane::locationMap);
    s.Operation("CheckAreaEntries", &ExampleStorySelect::CheckAreaEntries);
    s.Operation("StartAreaConversation", &StartArea);
    s.Operation("SetAreaInfo", &ExampleStorySelect::SetAreaInfo);
    s.Operation("ChooseAreaStory", &ExampleStorySelect::ChooseAreaStory);
}

void ExampleStorySelect::CheckAreaEntries() {
    const std::string offer = UpdateAreaOffer();
    Log::Info("chosen area {}", offer);
    const AreaScript conversation = AreaScript::Parse(offer);

    for (const Ref<AreaEntry>& entry : areas.AreaEntries) {
        const bool offered = entry->Location == conversation.location;
        // The entries are reused, so the other locations must lose the faces and script of an
        // earlier offer.
        entry->SetChars(offered ? conversation.flags : "0000");
        entry->Toggle(offered);
        entry->ScriptName = offered ? offer : "";
        entry->LocationImage = areas.locationMap[entry->Location];

        // Each entry's Location has to be a key of the database, as there is no fallback here.
        const AreaData& data = areaDatabase.at(entry->Location);
        entry->DisplayName = data.DisplayName;
        entry->DisplayNameJP = data.DisplayNameJP;
        entry->Description = data.Description;
        entry->DescriptionJP = data.DescriptionJP;
        ShowName(*entry);
    }
    // Needs at least one entry. The first is shown even when the offer is at another location.
    SetAreaInfo(areas.AreaEntries.at(0));
}

void ExampleStorySelect::SetAreaInfo(Ref<AreaEntry> entry) {
    SetFont();
    areas.LocationText->SetText(IsStoryInJapanese() ? entry->DisplayNameJP : entry->DisplayName);
    areas.AreaDescriptionText->SetText(IsStoryInJapanese() ? entry->DescriptionJP : entry->Description);
    // A location without an image leaves the background that was shown before.
    if (entry->LocationImage) areas.LocationBackground->sprite = entry->LocationImage;
    // The location with the offer stays bright beside the one being looked at, so it can be found
    // from any other.
    for (const Ref<AreaEntry>& each : areas.AreaEntries)
        each->setAlpha(each == entry || each->Enabled ? 1 : Entry::kUnselected);
}

void ExampleStorySelect::ChooseAreaStory(Ref<AreaEntry> entry) {
    if (!entry->Enabled) return;
    GameState::SkipEnabled = false;
    std::vector<std::string>& played = SaveManager::save.areaScripts;
    // Keeps each name in the list once, even if a conversation is drawn again. The stats and drops
    // below are given either way.
    if (std::ranges::find(played, entry->ScriptName) == played.end()) played.push_back(entry->ScriptName);

    const std::vector<std::string_view> characters = CharactersOf(entry->Chars);
    for (const std::string_view name : characters) Wardrobe::incrementStat(std::string(name) + " Convo", 1);
    // Paid when the conversation is started, not when it ends.
    Wardrobe::addDrops(AreaDrops(characters));
    Wardrobe::saveWardrobeData();

    StartArea();
    ChooseStory(InSavedLanguage(entry->ScriptName), "");
}

}  // namespace vf
