#pragma once

#include <string>
#include <vector>

#include "story/map/entry.h"
#include "story/story_mode.h"

namespace vf {

/// One part of a chapter on the story map.
class ChapterEntry final : public Entry {
public:
    static void Describe(Schema<ChapterEntry>& s);

    void Toggle(bool e) override;
    void SetIsNew(bool n);
    void SetCanResume(bool n);
    /// An empty sprite shows none.
    void SetBadge(const Sprite& sprite);

    /// It is enabled, and new or interrupted.
    bool IsDue() const { return Enabled && (IsNew || CanResume); }

    bool Cleared = false;
    FolderLevels requirements{1, 1, 1, 1};
    std::string ClearBonus, ClearBonusJP;
    /// Where its script starts; empty for the top.
    std::string Label;

private:
    void ShowIndicators();

    bool IsNew = true, CanResume = false;
    Ref<Object> NewIndicator, ResumeIndicator;
    Ref<Image> badgeImage;
};

/// The parts of one chapter, and the story variables that open and count them.
class ChapterSection final : public Component {
public:
    static void Describe(Schema<ChapterSection>& s);

    /// How many of the entries have been cleared.
    std::string variableToCheck;
    /// The section is on the map once this, if it is named, has reached the threshold.
    std::string previousVariableToCheck;
    int previousVariableThreshold = 0;
    std::vector<Ref<ChapterEntry>> entries;
};

}  // namespace vf
