#include "progress/wardrobe/outfit_table.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "progress/wardrobe/outfit.h"

namespace vf {
namespace {

/// Lines of nearly the right shape, with noise here and there.
std::string TableFrom(FuzzedDataProvider& input) {
    std::string table;
    while (input.remaining_bytes() > 0) {
        table += input.PickValueInArray({"\nGrace,RTORVE Stage,Defiance", "\nHitori,Black Heart,Vim", "\n,,"});
        for (int column = 4; column <= 15; ++column) {
            table += ',';
            table += input.ConsumeBool() ? input.ConsumeRandomLengthString(12)
                                         : std::to_string(input.ConsumeIntegral<int>());
        }
    }
    return table;
}

/// Whatever the table says, the totals stay in the ranges that play indexes its tables with.
void CheckTotals(const Outfit& outfit) {
    if (outfit.PW() < 0 || outfit.PW() > Outfit::kMaxPW) std::abort();
    for (const std::string_view stat : kRankStats)
        if (outfit.getStat(stat) < 0 || OutfitRank{outfit.getStat(stat)} > OutfitRank::SS) std::abort();
}

}  // namespace
}  // namespace vf

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    for (const vf::OutfitLine& line : vf::ParseOutfitTable(vf::TableFrom(input))) {
        if (!line.data) continue;
        vf::Outfit outfit(*line.data);
        outfit.gainEXP(1000);
        outfit.spendPoint("HP");
        outfit.updateData(*line.data);
        vf::CheckTotals(outfit);
    }
    return 0;
}
