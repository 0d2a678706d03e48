#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/state/play_enums.h"
#include "platform/audio/audio_clip.h"

namespace vf {

struct Chart;

/// A parsed chart text.
struct Song {
    static void Describe(Schema<Song>& s);

    std::string id;
    std::string title;
    std::string subtitle;
    std::string artist;
    std::string folder;  ///< The character whose song it is.
    std::string bannerfile;
    std::string bgfile;
    std::string audiofile;
    float previewstart = 0;  ///< Seconds, like the length.
    float previewlength = 0;

    /// By difficulty. One that is missing shares the chart of the easiest that is not, and is flagged in `dummy`.
    std::array<std::shared_ptr<Chart>, kDifficultyCount> charts;
    std::array<bool, kDifficultyCount> dummy{};

    AudioClip music;  ///< Set by the play scene.

    const std::shared_ptr<Chart>& ChartFor(Difficulty difficulty) const {
        return charts.at(static_cast<int>(difficulty));
    }
};

/// What lists and the player rating need of a chart text.
struct ShallowSong {
    static void Describe(Schema<ShallowSong>& s);

    std::vector<float> chartDiffs;  ///< The ratings of the charts that it has, from the easiest.
    std::string id;
    std::string title;
};

}  // namespace vf
