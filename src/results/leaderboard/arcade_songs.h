#pragma once

#include <span>
#include <string_view>

namespace vf {

/// A song or a course of the arcade edition.
struct ArcadeSong {
    std::string_view code, title;
};

/// The songs and then the courses, in the order of the leaderboard.
std::span<const ArcadeSong> ArcadeSongs();

/// What the arcade edition calls a way of playing; empty for an unknown one.
std::string_view ArcadeStyleName(int style);

}  // namespace vf
