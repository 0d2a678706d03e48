#pragma once

#include <array>
#include <string_view>

namespace vf {

/// The story battles of one chapter, in the order in which its parts open them.
struct ChapterBattles {
    int chapter;
    std::array<std::string_view, 4> songs;
};

/// The chapters whose every part ends on a battle. Free play keeps each song locked until the story reaches it, and
/// story clears of all four earn the chapter's titles.
inline constexpr ChapterBattles kChapterBattles[] = {
    {1, {"whatcat", "conflict", "sulyvahn", "gxx"}},
    {2, {"ikasu", "lvl99", "rise", "lions"}},
    {3, {"recrudescence", "unknown", "parhelion", "valkyrius"}},
    {4, {"1nput", "nulctrl", "diagram", "lure"}},
    {5, {"annihilator", "upload", "tape", "cot"}},
};

/// The duets on which the final chapter's first two parts end, in that order.
inline constexpr std::string_view kFinalBattles[] = {"quicksilver", "insomnia"};

}  // namespace vf
