#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "platform/storage/nrbf/document.h"
#include "progress/save/save_format.h"
#include "progress/save/wardrobe_records.h"

namespace vf {
namespace {

std::string SoundFile() {
    Save save;
    save.songRecords["song0"] = {.BestVerseScore = {1, 2}, .BestVerseStar = {Star::GOLD}};
    save.areaScripts = {"area_JP"};
    save.wardrobeRecords->wardrobe->push_back(std::make_shared<Outfit>());
    save.wardrobeRecords->wardrobe->back()->baseStats["HP"] = 3;
    return EncodeSave(save);
}

/// Noise alone would never get past the header, so it damages a sound file.
std::string FileFrom(FuzzedDataProvider& input) {
    static const std::string sound = SoundFile();
    std::string bytes = sound;
    while (input.remaining_bytes() > 0) {
        const auto position = input.ConsumeIntegralInRange<std::size_t>(0, bytes.size());
        const bool sameLength = input.ConsumeBool();
        const std::string patch = input.ConsumeRandomLengthString(32);
        bytes.replace(position, sameLength ? patch.size() : input.ConsumeIntegral<std::uint8_t>(), patch);
    }
    return bytes;
}

/// The file that a save of what was read would write; empty when it is refused.
std::string Resaved(const std::string& bytes) try {
    return EncodeSave(DecodeSave(bytes).save);
} catch (const nrbf::FormatError&) {
    return "";
}

}  // namespace
}  // namespace vf

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string resaved = vf::Resaved(vf::FileFrom(input));
    if (vf::Resaved(resaved) != resaved) std::abort();
    return 0;
}
