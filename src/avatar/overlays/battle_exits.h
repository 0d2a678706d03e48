#pragma once

#include <string>
#include <string_view>

// The ways out of an unfinished battle, which the pause screen and the game-over overlay share.
namespace vf {

inline constexpr std::string_view kPlayScene = "RhythmGame", kSongSelectScene = "FancySongSelect";

/// The story's tutorial and its final chapter have to be played through.
bool CanRetreat();
/// Coins pay for one run.
bool CanRestart();

/// Gives up what a tutorial, a story battle or a challenge put in place, and returns the scene to go back to.
std::string Retreat();

}  // namespace vf
