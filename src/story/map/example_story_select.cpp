/*
 * Opens the story map: copies the save's progress into the story engine's variables, loads the
 * three text tables, refreshes the lists and picks the pane to show. `InitializeAsync` takes these
 * steps in that order, and `HandleVisibilityChanged` repeats the refresh and the choice of pane
 * when the map is shown. `GameState::StoryTab` decides between map and archives, and a due chapter
 * part decides between the chapter and area panes. `ChooseStory` hands a script to the player,
 * with a label to start from if there is one.
 */
#include "story/map/example_story_select.h"

#include <algorithm>
#include <utility>

#include "core/gates/scene_change.h"
#include "core/state/game_state.h"
#include "menus/widgets/sfx_player.h"
#include "platform/base/log.h"
#include "platform/novel/novel.h"
#include "platform/novel/script/script_player.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/ui/scroll_view.h"
#include "progress/save/save_manager.h"
#include "story/first_script.h"
#include "story/map/area_entry.h"
#include "story/map/chapter_entry.h"

namespace vf {
namespace {

constexpr const char* kMapTab = "Map";
constexpr int kLostDataTab = 1;

// Pairs each variable's name with the member of `Save` that holds its value, so the export loop
// needs no code per choice.
constexpr std::pair<const char*, std::string Save::*> kCarriedChoices[] = {
    {"G_QZTcourage", &Save::QZTCourage}, {"G_VKBcourage", &Save::VKBCourage}, {"G_VKBdisband", &Save::VKBDisband}};

/// The save is the authority on progress: it may have come from the cloud since the engine last wrote its own file.
void ExportSave() {
    const Save& save = SaveManager::save;
    StoryVariables& variables = Novel::Variables();
    variables.Set("Joker", save.JokerName);
    for (int chapter = 0; chapter < kChapterCount; ++chapter)
        variables.Set(ChapterVariable(chapter), std::to_string(ChapterProgress(chapter)));
    // An empty field is exported as "-1": with `QZTCourage` empty, `G_QZTcourage` becomes "-1",
    // while a stored "2" is passed on unchanged.
    for (const auto& [name, field] : kCarriedChoices) variables.Set(name, (save.*field).empty() ? "-1" : save.*field);

    // Stored globals are copied last, so they win over a value set above under the same name.
    // Listed names that the save lacks are left alone.
    if (save.storyGlobals.empty()) return SaveStory();
    for (const std::string_view name : SaveManager::globalVarList)
        if (const std::string* value = save.storyGlobals.Find(name)) variables.Set(std::string(name), *value);
}

}  // namespace

void ExampleStorySelect::Describe(Schema<ExampleStorySelect>& s) {
    using Map = ExampleStorySelect;
    s.Base<NovelUI>();
    s.Field("normalPane", &Map::normalPane);
    s.Field("archivesPane", &Map::archivesPane);
    s.Field("chapterData", &Map::chapterData);
    s.Field("areaData", &Map::areaData);
    s.Field("lostData", &Map::lostData);
    s.Field("EnglishFont", &Map::EnglishFont);
    s.Field("EnglishEntryFont", &Map::EnglishEntryFont);
    s.Field("JapaneseFont", &Map::JapaneseFont);
    s.Field("sfxPlayer", &Map::sfxPlayer);
    s.Property("sceneTransition", &SceneChange::IsUnderWay);
    s.Operation("SwitchToChapter", &Map::SwitchToChapter);
    s.Operation("SwitchToArea", &Map::SwitchToArea);
    s.Operation("Close", &Map::Close);
    DescribeChapterPane(s);
    DescribeAreaPane(s);
    DescribeArchives(s);
}

void ExampleStorySelect::InitializeAsync() {
    ExportSave();
    Preload();
    CheckChapterEntries();
    updateArchiveTab();
    // This must precede `ChooseModeOnOpen`, which reads it; initialization thus ends on the map
    // even if the tab was set to something else.
    GameState::StoryTab = kMapTab;
    ChooseModeOnOpen();
}

void ExampleStorySelect::Preload() {
    chapterDatabase = LoadChapterData(chapterData.Text());
    areaDatabase = LoadAreaData(areaData.Text());
    lostDatabase = LoadLostData(lostData.Text());
}

void ExampleStorySelect::HandleVisibilityChanged(bool nowVisible) {
    // The saved language is selected on hiding as well as on showing; the refresh below is for
    // showing only.
    Novel::SelectLocale(SaveManager::save.Locale);
    if (!nowVisible) return;
    CheckAreaEntries();
    CheckChapterEntries();
    ChooseModeOnOpen();
}

void ExampleStorySelect::ChooseModeOnOpen() {
    const bool onMap = GameState::StoryTab == kMapTab;
    normalPane->SetActive(onMap);
    archivesPane->SetActive(!onMap);
    if (!onMap) return archiveTab(kLostDataTab);
    // This asks the entries themselves, so both callers run `CheckChapterEntries` first. One due
    // part is enough for the chapter pane; with none, or with no entries, the areas open.
    const bool partDue = std::ranges::any_of(chapters.ChapterEntries, [](const auto& entry) { return entry->IsDue(); });
    partDue ? SwitchToChapter() : SwitchToArea();
}

void ExampleStorySelect::ShowPane(bool chapter) {
    chapters.Chapter->SetActive(chapter);
    chapters.ChapterToggle->SetActive(chapter);
    areas.Area->SetActive(!chapter);
    areas.AreaToggle->SetActive(!chapter);
}

void ExampleStorySelect::SwitchToChapter() {
    ShowPane(true);
    chapters.scrollTransform->SetOffset(chapters.scrollTransform->length);
}

void ExampleStorySelect::SwitchToArea() {
    ShowPane(false);
    SetFont();
    for (const Ref<AreaEntry>& entry : areas.AreaEntries) ShowName(*entry);
}

void ExampleStorySelect::SetFont() {
    for (const Ref<Label>& text : {chapters.DescriptionText, chapters.ClearBonusText, areas.AreaDescriptionText})
        text->font = IsStoryInJapanese() ? JapaneseFont : EnglishFont;
    // In English the location takes the entry font, like the rows in `ShowName`, while the three
    // longer texts take `EnglishFont`. Japanese uses one font for them all.
    areas.LocationText->font = IsStoryInJapanese() ? JapaneseFont : EnglishEntryFont;
}

void ExampleStorySelect::ShowName(Entry& entry) const {
    IsStoryInJapanese() ? entry.SetDisplayNameJP(JapaneseFont) : entry.SetDisplayName(EnglishEntryFont);
}

void ExampleStorySelect::ChooseStory(const std::string& script, std::string label) {
    const Save& save = SaveManager::save;
    // Suffixes are dropped on both sides, so the names match whether or not either carries one.
    // The label from `ContinuePost` then replaces the one passed in.
    if (Script::WithoutSuffix(save.ContinueChapter) == Script::WithoutSuffix(script))
        label = ResumeLabel(save.ContinuePost);
    // A label of either origin sets the flag; an empty one leaves it as it was instead of clearing
    // it.
    if (!label.empty()) GameState::SkipCalibrationPassed = true;
    Novel::Player().Play(script, label);
    Log::Info("{} {}", script, label);
    GameState::VNScript = script;
}

}  // namespace vf
