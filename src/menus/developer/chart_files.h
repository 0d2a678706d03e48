#pragma once

#include <filesystem>
#include <vector>

#include "menus/song_select/song_offer.h"
#include "platform/scene/template.h"

namespace vf {

/// The charts that a tester has copied into `folder`, with the audio and the pattern scripts beside them: the "txt"
/// files by name, then the "gmd" files. One that does not parse is logged and left out.
std::vector<OfferedSong> FindChartFiles(const std::filesystem::path& folder, const Template& defaultBoss,
                                        const Template& startsBoss);

}  // namespace vf
