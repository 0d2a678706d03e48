/*
 * Builds the two archive lists, of played area conversations and of lost data, and handles
 * choosing, buying and replaying their rows. updateArchiveTab fills both lists from the save and
 * the databases; archiveTab picks which one is visible. A selected row comes in through
 * SetArchiveAreaInfo, which stores it and offers a button to suit its state. unlockLostData and
 * ChooseAreaStoryArchives act on that stored row and do nothing without one. Changes of selection
 * go through Deselect, which dims the former row.
 */
#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "core/state/game_state.h"
#include "menus/widgets/sfx_player.h"
#include "platform/render/particle_system.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/ui/scroll_view.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/wardrobe.h"
#include "story/map/area_conversations.h"
#include "story/map/area_entry.h"
#include "story/map/example_story_select.h"
#include "story/story_commands.h"

namespace vf {
namespace {

// In the lists' own units.
constexpr float kTopMargin = 20;
constexpr float kHeaderHeight = 37;
constexpr float kRowHeight = 40;

constexpr const char* kCurrency = "Ashes";
constexpr int kLostDataPrice = 100;
constexpr size_t kPiecesForTitle = 4;
constexpr int kUnlockParticles = 100;

// Counts every child of areaEntries, so nothing but rows may be put there: heights, positions and
// the numbers in titles all rest on it.
int RowsOf(const ArchiveHeader& group) { return static_cast<int>(group.areaEntries->Children().size()); }
float HeightOf(const ArchiveHeader& group) { return kHeaderHeight + kRowHeight * static_cast<float>(RowsOf(group)); }

bool CanAffordLostData() { return Wardrobe::getItems(kCurrency) >= kLostDataPrice; }

}  // namespace

void ExampleStorySelect::DescribeArchives(Schema<ExampleStorySelect>& s) {
    using Map = ExampleStorySelect;
    // Each field is reached through two member pointers, so both lists use the same ArchiveList
    // members under names of their own.
    s.Field("archiveTabAC", &Map::conversations, &ArchiveList::tab);
    s.Field("archiveTabACOn", &Map::conversations, &ArchiveList::tabOn);
    s.Field("archiveAreaScroll", &Map::conversations, &ArchiveList::scroll);
    s.Field("archiveTabLD", &Map::lost, &ArchiveList::tab);
    s.Field("archiveTabLDOn", &Map::lost, &ArchiveList::tabOn);
    s.Field("archiveLostDataScroll", &Map::lost, &ArchiveList::scroll);
    s.Field("archiveAreaHeader", &Map::archives, &ArchivesPane::archiveAreaHeader);
    s.Field("archiveAreaEntry", &Map::archives, &ArchivesPane::archiveAreaEntry);
    s.Field("viewButton", &Map::archives, &ArchivesPane::viewButton);
    s.Field("viewButtonOff", &Map::archives, &ArchivesPane::viewButtonOff);
    s.Field("unlockButton", &Map::archives, &ArchivesPane::unlockButton);
    s.Field("unlockButtonOff", &Map::archives, &ArchivesPane::unlockButtonOff);
    s.Field("ashesText", &Map::archives, &ArchivesPane::ashesText);
    s.Field("burstParticles", &Map::archives, &ArchivesPane::burstParticles);
    s.Field("selectedArchiveEntry", &Map::archives, &ArchivesPane::selectedArchiveEntry);
    s.Operation("SetArchiveAreaInfo", &Map::SetArchiveAreaInfo);
    s.Operation("archiveTab", &Map::archiveTab);
    s.Operation("unlockLostData", &Map::unlockLostData);
    s.Operation("ChooseAreaStoryArchives", &Map::ChooseAreaStoryArchives);
}

// Finds the group by its title or adds it at the end. Groups therefore stand in the order in which
// their titles first turn up, and areas with the same title share one.
ArchiveHeader& ExampleStorySelect::ArchiveList::Group(const std::string& name, const Template& header) {
    for (const Ref<ArchiveHeader>& group : headers)
        if (group->displayName == name) return *group;
    ArchiveHeader& group = *headers.emplace_back(header.Instantiate(scroll->content).Get<ArchiveHeader>());
    group.setDisplayName(name);
    return group;
}

// Must run after the rows are in, as a group's place depends on the row counts above it. With
// three rows in the first group, that group sits at 20 and the next at 20 + 37 + 3 * 40 = 177. The
// final depth becomes the scroll length.
void ExampleStorySelect::ArchiveList::LayOut() const {
    float depth = kTopMargin;
    for (const Ref<ArchiveHeader>& group : headers) {
        group->Owner().SetLocalPosition(Vec2(0, -depth));
        depth += HeightOf(*group);
    }
    scroll->length = depth;
}

void ExampleStorySelect::ArchiveList::Show(bool on) const {
    tab->SetActive(on);
    tabOn->SetActive(on);
    // Both lists go back to the top, the one being hidden too.
    scroll->SetOffset(0);
}

AreaEntry& ExampleStorySelect::AddArchiveRow(ArchiveHeader& group, const std::string& script) {
    // Taken before the row is made, because the row itself would count: the first lies at 37, the
    // second at 77, the third at 117.
    const float depth = HeightOf(group);
    Object& object = archives.archiveAreaEntry.Instantiate(group.areaEntries);
    object.name = script;
    object.SetLocalPosition(Vec2(0, -depth));

    AreaEntry& row = *object.Get<AreaEntry>();
    row.ScriptName = script;
    // The row calls back through this when it is selected.
    row.mama = this;
    row.setAlpha(Entry::kUnselected);
    return row;
}

// Only appends, so a second call on the same lists would show everything twice. Conversation
// headings and titles use the story language at the time of the call.
void ExampleStorySelect::updateArchiveTab() {
    for (const std::string& script : SaveManager::save.areaScripts) {
        const AreaScript conversation = AreaScript::Parse(script);
        const auto area = areaDatabase.find(conversation.location);
        // A saved conversation whose location is not in the database gets no row.
        if (area == areaDatabase.end()) continue;
        const std::string& title = IsStoryInJapanese() ? area->second.DisplayNameJP : area->second.DisplayName;
        ArchiveHeader& group = conversations.Group(title, archives.archiveAreaHeader);
        AreaEntry& row = AddArchiveRow(group, script);
        // Counted with the new row in place, so the numbers start at 1 in each group. The office
        // is shortened in this name alone; the heading and the Japanese name keep the full title.
        row.DisplayName = fmt::format("{} #{}", title == "Producer's Office" ? "Office" : title, RowsOf(group));
        row.DisplayNameJP = fmt::format("{} #{}", title, RowsOf(group));
        row.SetChars(conversation.flags);
        row.Toggle(true);
        ShowName(row);
    }
    conversations.LayOut();

    // Pieces not yet bought are listed too, but disabled, so that they can be selected and
    // unlocked.
    for (const LostData& piece : lostDatabase) {
        AreaEntry& row = AddArchiveRow(lost.Group(piece.Header, archives.archiveAreaHeader), piece.Script);
        row.DisplayName = piece.DisplayName;
        row.DisplayNameJP = piece.DisplayNameJP;
        row.lostData = true;
        row.Toggle(std::ranges::count(SaveManager::save.purchasedLostData, piece.Script) > 0);
        ShowName(row);
    }
    lost.LayOut();
}

// Tab 0 is the conversations and 1 the lost data. The selection is dropped along with the buttons,
// so that none of them acts on a row of the hidden list.
void ExampleStorySelect::archiveTab(int tab) {
    conversations.Show(tab == 0);
    lost.Show(tab == 1);
    Offer(ArchiveAction::None);
    Deselect();
}

// Leaves the one button that fits the action active. The balance is read anew each time, so the
// call at the end of a purchase also shows what is left.
void ExampleStorySelect::Offer(ArchiveAction action) const {
    archives.ashesText->SetText(std::to_string(Wardrobe::getItems(kCurrency)));
    archives.viewButtonOff->SetActive(action == ArchiveAction::None);
    archives.viewButton->SetActive(action == ArchiveAction::View);
    archives.unlockButton->SetActive(action == ArchiveAction::Unlock);
    archives.unlockButtonOff->SetActive(action == ArchiveAction::CannotUnlock);
}

void ExampleStorySelect::Deselect() {
    if (const Ref<AreaEntry> row = std::exchange(archives.selectedArchiveEntry, {})) row->setAlpha(Entry::kUnselected);
}

void ExampleStorySelect::SetArchiveAreaInfo(Ref<AreaEntry> entry) {
    // Comes before the new row is stored; the other way round, the new row would be the one
    // dimmed.
    Deselect();
    archives.selectedArchiveEntry = entry;
    sfxPlayer->tick();
    if (!entry->lostData || entry->Enabled) return Offer(ArchiveAction::View);
    Offer(CanAffordLostData() ? ArchiveAction::Unlock : ArchiveAction::CannotUnlock);
}

void ExampleStorySelect::unlockLostData() {
    const Ref<AreaEntry> row = archives.selectedArchiveEntry;
    // Tests everything again instead of relying on which button is visible, so a row that is
    // already enabled is not charged for.
    if (!row || row->Enabled || !CanAffordLostData()) return;
    Wardrobe::spendItems(kCurrency, kLostDataPrice);
    SaveManager::save.purchasedLostData.push_back(row->ScriptName);
    // Any count from 4 up qualifies, so purchases after the fourth ask for the title as well.
    if (SaveManager::save.purchasedLostData.size() >= kPiecesForTitle) Wardrobe::unlockTitle("Archivist");
    Wardrobe::saveWardrobeData();

    archives.burstParticles->Emit(kUnlockParticles);
    row->Toggle(true);
    Offer(ArchiveAction::View);
}

// Unlike ChooseAreaStory, this adds no stat, no drops and no played script; it only starts the
// conversation, marked as coming from the archives.
void ExampleStorySelect::ChooseAreaStoryArchives() {
    const Ref<AreaEntry> row = archives.selectedArchiveEntry;
    if (!row || !row->Enabled) return;
    GameState::SkipEnabled = false;
    GameState::ArchivesArea = true;
    StartArea();
    ChooseStory(InSavedLanguage(row->ScriptName), "");
    Deselect();
}

}  // namespace vf
