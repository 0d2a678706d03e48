#include "progress/wardrobe/outfit_table.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "progress/wardrobe/outfit.h"

namespace vf {
namespace {

/// Whatever the table says, the totals stay in the ranges that play indexes its tables with.
void CheckTotals(const Outfit& outfit) {
    if (outfit.PW() < 0 || outfit.PW() > Outfit::kMaxPW) std::abort();
    for (const std::string_view stat : kRankStats)
        if (outfit.getStat(stat) < 0 || OutfitRank{outfit.getStat(stat)} > OutfitRank::SS) std::abort();
}

}  // namespace
}  // namespace vf

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view table(reinterpret_cast<const char*>(data), size);
    for (const vf::OutfitLine& line : vf::ParseOutfitTable(table)) {
        if (!line.data) continue;
        vf::Outfit outfit(*line.data);
        outfit.gainEXP(1000);
        outfit.spendPoint("HP");
        outfit.updateData(*line.data);
        vf::CheckTotals(outfit);
    }
    return 0;
}
