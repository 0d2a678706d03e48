/*
 * Answers questions about the outfit by reading the wardrobe anew on each call, so nothing here
 * needs refreshing after a swap.
 */
#include "avatar/loadout.h"

#include <algorithm>

#include "progress/wardrobe/wardrobe.h"

namespace vf::loadout {
namespace {

// Ranks beyond either end count as the nearest one, which keeps results within 0 to kTopRank.
int AsIndex(OutfitRank rank) { return std::clamp(static_cast<int>(rank), 0, kTopRank); }

}  // namespace

bool HasAbility(std::string_view ability) { return Wardrobe::Outfit().ability == ability; }
bool OutfitIsOf(std::string_view character) { return Wardrobe::Outfit().character == character; }
bool PlaysAs(std::string_view character) { return Wardrobe::Character() == character; }

int HpRank() { return AsIndex(Wardrobe::Outfit().HP()); }
int SpcRank() { return AsIndex(Wardrobe::Outfit().SPC()); }
int TecRank() { return AsIndex(Wardrobe::Outfit().TEC()); }

}  // namespace vf::loadout
