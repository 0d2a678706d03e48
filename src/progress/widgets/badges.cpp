/*
 * Maps grades, outfit ranks and stars to their sprites by building resource paths. Ranks are first
 * turned into grades and then use the small pictures, which `ShowRanks` puts on a holder's images.
 */
#include "progress/widgets/badges.h"

#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "platform/ui/image.h"

namespace vf {
namespace {

// The names are parts of resource paths, so they have to match the pictures.
constexpr std::pair<Grade, std::string_view> kGradeNames[] = {
    {Grade::SS_PLUS, "SS_PLUS"},
    {Grade::SS, "SS"},
    {Grade::S_PLUS, "S_PLUS"},
    {Grade::S, "S"},
    {Grade::AA, "AA"},
    {Grade::A, "A"},
    {Grade::B, "B"},
    {Grade::C, "C"},
    {Grade::D, "D"},
    {Grade::F, "F"},
};

/// By `OutfitRank`.
constexpr Grade kRankGrades[] = {Grade::F, Grade::D, Grade::C, Grade::B, Grade::A, Grade::AA, Grade::S, Grade::SS};

Sprite FindGrade(std::string folder, Grade grade) {
    // `folder` is a copy, so the name can be appended to it: `Grade::AA` with "grade/small/" loads
    // `grade/small/AA`.
    for (const auto& [value, name] : kGradeNames)
        if (value == grade) return Sprite::Load(folder += name);
    return {};
}

}  // namespace

Sprite GradeSprite(Grade grade) { return FindGrade("grade/", grade); }

Sprite SmallGradeSprite(Grade grade) { return FindGrade("grade/small/", grade); }

Sprite RankSprite(OutfitRank rank) {
    // A negative rank becomes a huge unsigned number, so the one bound below rejects it as well as
    // a rank of 8 or more.
    const auto index = static_cast<size_t>(rank);
    return index < std::size(kRankGrades) ? SmallGradeSprite(kRankGrades[index]) : Sprite();
}

void ShowRanks(const Object& holder, const Outfit& outfit) {
    for (const std::string_view stat : kRankStats)
        holder.Get<Image>(std::string(stat) + "Grade")->sprite = RankSprite(OutfitRank{outfit.getStat(stat)});
}

Sprite StarSprite(Star star) {
    switch (star) {
        case Star::GOLD: return Sprite::Load("loot/star_GOLD");
        case Star::SILVER: return Sprite::Load("loot/star_SILVER");
        case Star::CLEAR: return Sprite::Load("loot/star_CLEAR");
        default: return Sprite::Load("loot/star_NONE");
    }
}

}  // namespace vf
