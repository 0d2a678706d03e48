/*
 * Awards the wardrobe's titles and headers and words the Conqueror title. Each check weighs stored
 * progress against a condition and passes the earned title to unlockTitle, which records it in
 * wardrobeRecords if it is new and then runs checkTitleCount. So one unlock can bring a second
 * title, the one for owning many.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>

#include <fmt/core.h>

#include "core/state/game_state.h"
#include "platform/base/numbers.h"
#include "progress/save/chapter_battles.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

constexpr std::size_t kTitlesForTitle = 25;
constexpr int kOutfitsForStyleSeeker = 20;
constexpr int kOutfitsForSuperFestive = 4;

/// From here on, charts are rated in halves.
constexpr float kConquerorHalfStepLevel = 10;

bool IsStoryCleared(std::string_view song, Difficulty difficulty) {
    const SongRecord* record = SaveManager::save.FindRecord(song, difficulty);
    return record && record->StoryClear;
}

bool IsMastered(std::string_view song) { return IsStoryCleared(song, Difficulty::OVERLOAD); }
// A clear on OVERLOAD stands in for one on HARD, so a chapter that earns its Master title earns
// its Expert title too.
bool IsClearedAsExpert(std::string_view song) { return IsMastered(song) || IsStoryCleared(song, Difficulty::HARD); }

}  // namespace

void Wardrobe::unlockTitle(std::string_view titleName) {
    // In angel mode every title but these two is dropped, and the title count is not checked
    // either.
    if (GameState::IsAngelMode() && titleName != "Supporter" && titleName != "Patron") return;
    if (!hasTitle(titleName)) wardrobeRecords->unlockedTitles.emplace_back(titleName);
    checkTitleCount();
}

bool Wardrobe::hasTitle(std::string_view titleName) {
    return std::ranges::count(wardrobeRecords->unlockedTitles, titleName) > 0;
}

void Wardrobe::unlockHeader(int headerID) {
    std::vector<int>& headers = wardrobeRecords->unlockedHeaders;
    if (std::ranges::count(headers, headerID) == 0) headers.push_back(headerID);
    std::ranges::sort(headers);
}

float Wardrobe::NextConquerorLevel() {
    // Level 9 leads to 10, and 10 leads to 10.5.
    return ConquerorLevel() + (ConquerorLevel() < kConquerorHalfStepLevel ? 1 : 0.5f);
}

std::string Wardrobe::ConquerorTitle() {
    const float level = ConquerorLevel();
    // The exact comparison holds because halves have an exact binary form. 10.5 takes the format
    // with a decimal, while 10 is written as a plain integer.
    const bool hasHalf = std::fmod(level, 1.0f) == 0.5f;
    return "Conqueror Lv." + (hasHalf ? FormatNumber(level, "#.0") : std::to_string(TruncateToInt(level)));
}

void Wardrobe::checkBadges() {
    for (const auto& [chapter, songs] : kChapterBattles) {
        if (std::ranges::all_of(songs, IsClearedAsExpert)) unlockTitle(fmt::format("Ch{} Expert", chapter));
        if (std::ranges::all_of(songs, IsMastered)) unlockTitle(fmt::format("Ch{} Master", chapter));
    }
}

void Wardrobe::checkEventOutfits() {
    const auto isFinished = [](const auto& outfit) { return outfit->crowns && outfit->level == vf::Outfit::kMaxLevel; };
    if (std::ranges::count_if(Collection(), isFinished) >= kOutfitsForSuperFestive) unlockTitle("Super Festive");
}

void Wardrobe::checkStyles() {
    if (countUnlockedStyles() >= kOutfitsForStyleSeeker) unlockTitle("Style Seeker");
}

void Wardrobe::checkTitleCount() {
    std::vector<std::string>& titles = wardrobeRecords->unlockedTitles;
    // Added directly, since unlockTitle would call back into this check. With 25 titles held, this
    // becomes the 26th.
    if (titles.size() >= kTitlesForTitle && !hasTitle("Title")) titles.emplace_back("Title");
}

}  // namespace vf
