#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/state/play_enums.h"
#include "platform/assets/text_asset.h"
#include "platform/novel/ui/novel_ui.h"
#include "platform/render/sprite.h"
#include "platform/scene/template.h"
#include "platform/text/font.h"
#include "story/map/story_tables.h"

namespace vf {

class ArchiveHeader;
class AreaEntry;
class ChapterEntry;
class ChapterSection;
class Entry;
class Image;
class Label;
class ParticleSystem;
class ScrollView;
class SFXPlayer;

/// The story map, from which the player picks a chapter part, the conversation on offer or a replay. Each pane plays
/// its own selection.
class ExampleStorySelect final : public NovelUI {
public:
    static void Describe(Schema<ExampleStorySelect>& s);

    /// Hands the save's progress to the story engine, and builds the lists.
    void InitializeAsync() override;
    void SwitchToChapter();
    void SwitchToArea();
    void Close() { SetVisible(false); }

    // chapter_pane.cpp
    void SetChapterInfo(Ref<ChapterEntry> entry);
    void ChooseChapterStory();

    // area_pane.cpp
    void SetAreaInfo(Ref<AreaEntry> entry);
    void ChooseAreaStory(Ref<AreaEntry> entry);

    // archives_pane.cpp
    /// 0 is the conversations and 1 the lost data.
    void archiveTab(int tab);
    void SetArchiveAreaInfo(Ref<AreaEntry> entry);
    void unlockLostData();
    void ChooseAreaStoryArchives();

private:
    struct ChapterPane {
        Ref<Object> Chapter, ChapterToggle;
        std::vector<Ref<ChapterSection>> ChapterSections;
        std::vector<Ref<ChapterEntry>> ChapterEntries;
        Ref<ScrollView> scrollTransform;
        Ref<vf::Label> ChapterText, DescriptionText, ClearBonusText;
        std::array<Ref<vf::Label>, kStoryCharacters.size()> Requirements;
        /// The face of the twin who holds the third folder.
        Ref<Image> requirementsImage;
        Sprite standardReqSprite, altReqSprite;
        Ref<Image> StartChapter;
        Sprite PlayChapter, DisabledChapter;
        std::array<Sprite, kDifficultyCount> badges;
        /// What the play button starts; empty when it can start nothing.
        std::string ScriptName, Label;
    };

    struct AreaPane {
        Ref<Object> Area, AreaToggle;
        std::vector<Ref<AreaEntry>> AreaEntries;
        Ref<Label> LocationText, AreaDescriptionText;
        Ref<Image> LocationBackground;
        std::map<std::string, Sprite> locationMap;
    };

    /// One tab of the archives.
    struct ArchiveList {
        /// Finds the group of that name, or starts it.
        ArchiveHeader& Group(const std::string& name, const Template& header);
        void LayOut() const;
        void Show(bool on) const;

        Ref<Object> tab, tabOn;
        Ref<ScrollView> scroll;
        std::vector<Ref<ArchiveHeader>> headers;
    };

    struct ArchivesPane {
        Template archiveAreaHeader, archiveAreaEntry;
        Ref<Object> viewButton, viewButtonOff, unlockButton, unlockButtonOff;
        Ref<Label> ashesText;
        Ref<ParticleSystem> burstParticles;
        Ref<AreaEntry> selectedArchiveEntry;
    };

    enum class ArchiveAction { None, View, Unlock, CannotUnlock };

    static void DescribeChapterPane(Schema<ExampleStorySelect>& s);
    static void DescribeAreaPane(Schema<ExampleStorySelect>& s);
    static void DescribeArchives(Schema<ExampleStorySelect>& s);

    void HandleVisibilityChanged(bool nowVisible) override;
    void Preload();
    void ChooseModeOnOpen();
    void ShowPane(bool chapter);
    void SetFont();
    void ShowName(Entry& entry) const;
    /// Plays a script, from where its battle left it if it was interrupted.
    static void ChooseStory(const std::string& script, std::string label);

    void CheckChapterEntries();
    void RefreshChapterEntry(ChapterEntry& entry, int section, int part, int partsCleared) const;
    Sprite BadgeOf(int section, int part) const;
    void ToggleButton();

    void CheckAreaEntries();

    void updateArchiveTab();
    AreaEntry& AddArchiveRow(ArchiveHeader& group, const std::string& script);
    void Offer(ArchiveAction action) const;
    void Deselect();

    Ref<Object> normalPane, archivesPane;
    ChapterPane chapters;
    AreaPane areas;
    ArchivesPane archives;
    ArchiveList conversations, lost;

    TextAsset chapterData, areaData, lostData;
    std::map<std::string, ChapterData> chapterDatabase;
    std::map<std::string, AreaData> areaDatabase;
    std::vector<LostData> lostDatabase;

    Font EnglishFont = Font::Regular, EnglishEntryFont = Font::Bold, JapaneseFont = Font::Bold;
    Ref<SFXPlayer> sfxPlayer;
};

}  // namespace vf
