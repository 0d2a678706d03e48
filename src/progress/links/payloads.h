#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progress/save/song_record.h"
#include "progress/time/time_manager.h"

// What links carry. Each reader gives nothing for a payload with any malformed part.
namespace vf {

/// Course keys start with this; a chart's key is its song code and its difficulty.
inline constexpr std::string_view kCourse = "course";

struct ArcadeScore {
    std::string key;
    BrelRecord record;
};

/// When an arcade payload was made, in seconds since 1970.
std::optional<int64_t> ReadArcadeTime(std::string_view payload);

/// Reads a payload as it is logged, with "freeplay;" or "course;" before it.
std::optional<std::vector<ArcadeScore>> ReadArcadeScores(std::string_view logged);

/// The day that an event link names by the hexadecimal form of the number MMDDYYYY.
std::optional<Date> ReadEventDate(std::string_view hexadecimal);

}  // namespace vf
