/*
 * Chooses between two badges from the save: an interrupted chapter shows the resume badge, and
 * only without one can a newly opened part show the other. It is worked out on waking and whenever
 * updateStatus is called.
 */
#include "story/hub/story_button_notif.h"

#include <algorithm>

#include "platform/scene/describe.h"
#include "progress/save/save_manager.h"
#include "story/story_mode.h"

namespace vf {
namespace {

constexpr int kPartsPerChapter = 4;

/// The folder levels that open each part of the chapters from 1 on.
constexpr FolderLevels chapterRequirements[][kPartsPerChapter] = {
    {{2, 2, 2, 4}, {4, 6, 4, 4}, {6, 6, 8, 6}, {10, 8, 8, 8}},
    {{14, 12, 12, 12}, {14, 14, 14, 16}, {16, 18, 16, 16}, {20, 18, 20, 18}},
    {{24, 22, 22, 22}, {24, 24, 24, 26}, {26, 28, 26, 26}, {28, 28, 30, 28}},
    {{32, 32, 34, 32}, {34, 34, 34, 36}, {36, 38, 36, 36}, {40, 40, 40, 40}},
    {{41, 41, 41, 41}, {42, 42, 42, 42}, {43, 43, 43, 43}, {44, 44, 44, 44}},
};

bool IsNewPartOpen() {
    if (ChapterProgress(0) < kPartsPerChapter) return true;
    for (int chapter = 1; chapter <= std::ssize(chapterRequirements); ++chapter) {
        // Progress below 0 counts as part 0, which keeps the index valid.
        const int progress = std::max(ChapterProgress(chapter), 0);
        // The first unfinished chapter alone decides. Chapter 2 with progress 1 reads row 1,
        // column 1, and so needs {14, 14, 14, 16}.
        if (progress < kPartsPerChapter) return HasFolderLevels(chapterRequirements[chapter - 1][progress]);
    }
    return false;
}

}  // namespace

void StoryButtonNotif::Describe(Schema<StoryButtonNotif>& s) {
    s.Field("newIndicator", &StoryButtonNotif::newIndicator);
    s.Field("resumeIndicator", &StoryButtonNotif::resumeIndicator);
    s.Operation("updateStatus", &StoryButtonNotif::updateStatus);
}

void StoryButtonNotif::updateStatus() {
    const bool interrupted = !SaveManager::save.ContinueChapter.empty();
    resumeIndicator->SetActive(interrupted);
    newIndicator->SetActive(!interrupted && IsNewPartOpen());
}

}  // namespace vf
