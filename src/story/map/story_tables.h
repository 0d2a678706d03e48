#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "story/story_mode.h"

// The story map's texts (docs/story_scripts.md). The loaders throw `LoadError` for a malformed line.
namespace vf {

struct ChapterData {
    std::string DisplayName;
    FolderLevels requirements;
    std::string Description, DescriptionJP, ClearBonusText, ClearBonusTextJP;
    /// The chapter's own title in Japanese, after the fields that every row has always carried.
    std::string DisplayNameJP;
};

struct AreaData {
    std::string DisplayName, DisplayNameJP, Description, DescriptionJP;
};

/// `Header` names the archive group, in every language alike.
struct LostData {
    std::string Header, DisplayName, DisplayNameJP, Script;
};

/// By script.
std::map<std::string, ChapterData> LoadChapterData(std::string_view table);
/// By location.
std::map<std::string, AreaData> LoadAreaData(std::string_view table);
std::vector<LostData> LoadLostData(std::string_view table);

}  // namespace vf
