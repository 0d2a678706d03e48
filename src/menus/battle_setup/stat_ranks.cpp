#include "menus/battle_setup/stat_ranks.h"

#include <algorithm>
#include <iterator>

#include <fmt/core.h>

#include "platform/scene/describe.h"
#include "platform/ui/image.h"

namespace vf {

Sprite GradeBadge(Grade grade) {
    for (const auto& [name, number] : Describe(grade))
        if (Grade{number} == grade) return Sprite::Find(fmt::format("grade/small/{}", name));
    return {};
}

void showStatGrade(OutfitRank rank, Image& image) {
    constexpr Grade kGrades[] = {Grade::F, Grade::D, Grade::C, Grade::B, Grade::A, Grade::AA, Grade::S, Grade::SS};
    if (const auto index = static_cast<size_t>(rank); index < std::size(kGrades))
        image.sprite = GradeBadge(kGrades[index]);
}

bool HasRankF(const Outfit& outfit) {
    return std::min({outfit.HP(), outfit.ATK(), outfit.SPC(), outfit.TEC()}) <= OutfitRank::F;
}

void StatRanks::Describe(Schema<StatRanks>& s) {
    s.Field("HPImage", &StatRanks::HPImage);
    s.Field("ATKImage", &StatRanks::ATKImage);
    s.Field("SPCImage", &StatRanks::SPCImage);
    s.Field("TECImage", &StatRanks::TECImage);
}

void StatRanks::Show(const Outfit& outfit) {
    showStatGrade(outfit.HP(), *HPImage);
    showStatGrade(outfit.ATK(), *ATKImage);
    showStatGrade(outfit.SPC(), *SPCImage);
    showStatGrade(outfit.TEC(), *TECImage);
}

}  // namespace vf
