/*
 * Lists the chapter parts that the player's progress has opened and starts the one selected.
 * CheckChapterEntries rebuilds the list from story variables and the save, brings each part up to
 * date through RefreshChapterEntry, and selects one. SetChapterInfo shows the selection and stores
 * its script and label in the pane; an empty script there means that nothing can be started, which
 * ToggleButton and ChooseChapterStory both read. It also sets the skip options in GameState, so
 * they follow the part last selected.
 */
#include <algorithm>
#include <iterator>
#include <utility>

#include "core/gates/scene_change.h"
#include "core/state/game_state.h"
#include "platform/base/strings.h"
#include "platform/novel/novel.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "progress/save/chapter_battles.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/wardrobe.h"
#include "story/map/chapter_entry.h"
#include "story/map/example_story_select.h"
#include "story/story_commands.h"
#include "story/story_mode.h"

namespace vf {
namespace {

/// The list's height when each section is its last.
constexpr std::array<float, kChapterCount> kListHeights = {360, 420, 630, 840, 1050, 1260, 1430};

/// Its calibration cannot be skipped.
constexpr std::string_view kPrologue = "chapter0_1";
/// Stands for the ending video, and has no script.
constexpr std::string_view kCurtainCall = "chapter6_3";

constexpr float kClaimedBonusAlpha = 0.4f;

// A section that names no variable is open from the start. One whose variable does not exist yet
// stays closed, even with a threshold of 0.
bool IsOpen(const ChapterSection& section) {
    const std::string& key = section.previousVariableToCheck;
    if (key.empty()) return true;
    return Novel::Variables().Find(key) &&
           Novel::Variables().Number(key).value_or(0) >= section.previousVariableThreshold;
}

// Looks for the part's name within the saved text; the two need not be equal.
bool IsInterrupted(const ChapterEntry& entry) { return Contains(SaveManager::save.ContinueChapter, entry.ScriptName); }

/// The song of a part's battle, whose best story clear the part wears as a badge; empty for a part without one.
std::string_view BadgeSong(int section, int part) {
    // The last section has a list of its own, which may be shorter than its parts; those beyond it
    // have no badge. In a section listed in kChapterBattles, each part needs a song, as the index
    // is not tested there.
    if (section == kChapterCount - 1) return part < std::ssize(kFinalBattles) ? kFinalBattles[part] : "";
    for (const auto& [chapter, songs] : kChapterBattles)
        if (chapter == section) return songs.at(part);
    return "";
}

}  // namespace

void ExampleStorySelect::DescribeChapterPane(Schema<ExampleStorySelect>& s) {
    constexpr auto pane = &ExampleStorySelect::chapters;
    s.Field("Chapter", pane, &ChapterPane::Chapter);
    s.Field("ChapterToggle", pane, &ChapterPane::ChapterToggle);
    s.Field("ChapterSections", pane, &ChapterPane::ChapterSections);
    s.Field("scrollTransform", pane, &ChapterPane::scrollTransform);
    s.Field("ChapterText", pane, &ChapterPane::ChapterText);
    s.Field("DescriptionText", pane, &ChapterPane::DescriptionText);
    s.Field("ClearBonusText", pane, &ChapterPane::ClearBonusText);
    s.Field("Requirements", pane, &ChapterPane::Requirements);
    s.Field("requirementsImage", pane, &ChapterPane::requirementsImage);
    s.Field("standardReqSprite", pane, &ChapterPane::standardReqSprite);
    s.Field("altReqSprite", pane, &ChapterPane::altReqSprite);
    s.Field("StartChapter", pane, &ChapterPane::StartChapter);
    s.Field("PlayChapter", pane, &ChapterPane::PlayChapter);
    s.Field("DisabledChapter", pane, &ChapterPane::DisabledChapter);
    s.Field("badges", pane, &ChapterPane::badges);
    s.Field("ScriptName", pane, &ChapterPane::ScriptName);
    s.Field("Label", pane, &ChapterPane::Label);
    s.Operation("CheckChapterEntries", &ExampleStorySelect::CheckChapterEntries);
    s.Operation("SetChapterInfo", &ExampleStorySelect::SetChapterInfo);
    s.Operation("ChooseChapterStory", &ExampleStorySelect::ChooseChapterStory);
}

void ExampleStorySelect::CheckChapterEntries() {
    const bool hitoriAlone = SaveManager::save.metaStatus == MetaStatus::HITORI;
    chapters.requirementsImage->sprite = hitoriAlone ? chapters.altReqSprite : chapters.standardReqSprite;

    // Emptied on each call, so that it ends up with the parts of open sections only.
    chapters.ChapterEntries.clear();
    for (int index = 0; index < std::ssize(chapters.ChapterSections); ++index) {
        ChapterSection& section = *chapters.ChapterSections[index];
        section.Owner().SetActive(IsOpen(section));
        // A closed section adds neither its parts nor its height to the list.
        if (!section.Owner().IsActive()) continue;
        // Each open section overwrites this, so the last one decides: with only the first two
        // open, the length is 420.
        chapters.scrollTransform->length = kListHeights.at(index);
        // A missing or negative count is taken as 0, so the first part can still be played if its
        // levels are reached.
        const int partsCleared = std::max(Novel::Variables().Number(section.variableToCheck).value_or(0), 0);
        for (int part = 0; part < std::ssize(section.entries); ++part) {
            RefreshChapterEntry(*section.entries[part], index, part, partsCleared);
            chapters.ChapterEntries.push_back(section.entries[part]);
        }
    }

    // The interrupted part, else the last that can be played.
    Ref<ChapterEntry> selected = chapters.ChapterEntries.at(0);
    // Each enabled part replaces the choice until the interrupted one ends the search. With parts
    // 0 to 5 enabled and 2 interrupted, 2 is chosen; with none interrupted, 5. If the interrupted
    // part is itself locked, the last enabled one before it stays chosen.
    for (const Ref<ChapterEntry>& entry : chapters.ChapterEntries) {
        if (entry->Enabled) selected = entry;
        if (IsInterrupted(*entry)) break;
    }
    SetChapterInfo(selected);
}

void ExampleStorySelect::RefreshChapterEntry(ChapterEntry& entry, int section, int part, int partsCleared) const {
    const ChapterData& data = chapterDatabase.at(entry.ScriptName);
    entry.DisplayName = data.DisplayName;
    entry.DisplayNameJP = data.DisplayNameJP;
    entry.Description = data.Description;
    entry.DescriptionJP = data.DescriptionJP;
    entry.ClearBonus = data.ClearBonusText;
    entry.ClearBonusJP = data.ClearBonusTextJP;
    entry.requirements = data.requirements;
    ShowName(entry);

    // With 2 cleared, parts 0 and 1 can be replayed and part 2 is next, while part 3 stays locked.
    // The folder levels are needed as well, even for a part that is already cleared.
    entry.Toggle(part <= partsCleared && HasFolderLevels(entry.requirements));
    entry.Cleared = part < partsCleared;
    entry.SetCanResume(IsInterrupted(entry));
    // An interrupted part does not count as new, so the two indicators never show together.
    entry.SetIsNew(!entry.Cleared && !IsInterrupted(entry));
    entry.SetBadge(BadgeOf(section, part));
}

// Goes down from the highest difficulty, so the badge is that of the best story clear; a record
// without StoryClear is passed over. An empty song ends the loop at once and gives an empty
// sprite, which hides the badge.
Sprite ExampleStorySelect::BadgeOf(int section, int part) const {
    const std::string_view song = BadgeSong(section, part);
    for (int difficulty = kDifficultyCount - 1; difficulty >= 0 && !song.empty(); --difficulty) {
        const SongRecord* record = SaveManager::save.FindRecord(song, Difficulty{difficulty});
        if (record && record->StoryClear) return chapters.badges[difficulty];
    }
    return {};
}

void ExampleStorySelect::SetChapterInfo(Ref<ChapterEntry> entry) {
    SetFont();
    chapters.ChapterText->SetText(IsStoryInJapanese() ? entry->DisplayNameJP : entry->DisplayName);
    chapters.DescriptionText->SetText(IsStoryInJapanese() ? entry->DescriptionJP : entry->Description);
    chapters.ClearBonusText->SetText(IsStoryInJapanese() ? entry->ClearBonusJP : entry->ClearBonus);
    chapters.ClearBonusText->color = kWhite.WithAlpha(entry->Cleared ? kClaimedBonusAlpha : 1);
    // A level that is still to be reached stands out, so that a locked part says what it waits for.
    const Color toReach = FromValue<Color>(Value("warning")), reached = FromValue<Color>(Value("text"));
    // The needed levels, the labels and kStoryCharacters are matched by index, so their orders
    // must agree.
    for (size_t i = 0; i < entry->requirements.size(); ++i) {
        const int needed = entry->requirements[i];
        chapters.Requirements[i]->SetText(std::to_string(needed));
        chapters.Requirements[i]->color = Wardrobe::getFolder(kStoryCharacters[i])->level < needed ? toReach : reached;
    }

    // Looking at a locked part changes neither option. An enabled part that is not cleared turns
    // skipping off and leaves SkipCalibrationPassed as it was; a cleared one turns skipping on and
    // sets the other to true, or to false for the prologue.
    if (entry->Enabled) GameState::SkipEnabled = entry->Cleared;
    if (entry->Enabled && entry->Cleared) GameState::SkipCalibrationPassed = entry->ScriptName != kPrologue;
    chapters.ScriptName = entry->Enabled ? InSavedLanguage(entry->ScriptName) : "";
    chapters.Label = entry->Enabled ? entry->Label : "";
    ToggleButton();
    for (const Ref<ChapterEntry>& each : chapters.ChapterEntries)
        each->setAlpha(each == entry ? 1 : Entry::kUnselected);
}

// Has to be called after each change of ScriptName, as the button does not follow it by itself.
void ExampleStorySelect::ToggleButton() {
    const bool playable = !chapters.ScriptName.empty();
    chapters.StartChapter->sprite = playable ? chapters.PlayChapter : chapters.DisabledChapter;
    chapters.StartChapter->Get<Button>()->interactable = playable;
}

void ExampleStorySelect::ChooseChapterStory() {
    // The second test matters for the ending below, which leaves ScriptName set: the scene change
    // under way is what stops another press.
    if (chapters.ScriptName.empty() || SceneChange::IsUnderWay()) return;
    StartChapter();
    // Searched for within the name because ScriptName holds what InSavedLanguage returned, not the
    // bare script name.
    if (Contains(chapters.ScriptName, kCurtainCall)) {
        GameState::Ending = 1;
        return SceneChange::Begin("TitleScreen", {.hideBanner = false});
    }
    // Both are emptied as they are handed over, so another press finds no script, and the button
    // is then redrawn as disabled.
    ChooseStory(std::exchange(chapters.ScriptName, ""), std::exchange(chapters.Label, ""));
    ToggleButton();
}

}  // namespace vf
