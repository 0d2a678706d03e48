#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "progress/save/save.h"

namespace vf {

/// The bytes of a save file, which are also what a cloud copy packs. Throws `nrbf::FormatError` for a record that
/// would not be read back, one beyond the limits of `nrbf/limits.h`, so that no such file is ever written.
std::string EncodeSave(const Save& save);

struct DecodedSave {
    Save save;
    bool intact = true;  ///< It had its song records and its wardrobe, with outfits and folders.
};

/// The bytes of a file that could hold a save: nothing for a file that is missing or unreadable, is no plain file, or
/// is larger than any save can be.
std::optional<std::string> ReadSaveFile(const std::filesystem::path& path);

/// Reads a save of any version, fills in what it lacks and brings it up to date.
/// Throws `nrbf::FormatError` when the bytes do not hold a save.
DecodedSave DecodeSave(std::string_view bytes);

}  // namespace vf
