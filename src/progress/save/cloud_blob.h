#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "progress/save/save.h"

namespace vf {

/// The text that the web host keeps for a player: a save file's bytes in Base64, compressed, and in Base64 again.
std::string PackCloudBlob(const Save& save);

/// Nothing unless the text holds a whole record that is fit to replace the player's own.
std::optional<Save> UnpackCloudBlob(std::string_view blob);

}  // namespace vf
