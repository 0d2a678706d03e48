#pragma once

#include <string>
#include <string_view>

#include "progress/save/save.h"

namespace vf {

/// The bytes of a save file, which are also what a cloud copy packs.
std::string EncodeSave(const Save& save);

struct DecodedSave {
    Save save;
    bool intact = true;  ///< It had its song records and its wardrobe, with outfits and folders.
};

/// Reads a save of any version, fills in what it lacks and brings it up to date.
/// Throws `nrbf::FormatError` when the bytes do not hold a save.
DecodedSave DecodeSave(std::string_view bytes);

}  // namespace vf
