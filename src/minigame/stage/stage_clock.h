#pragma once

#include <array>

#include "core/state/game_state.h"
#include "platform/time/time.h"

namespace vf {

// The stage lives in music time: it follows the tempo and the music rate, and stands still while play is paused.

/// The stage's periodic motions were tuned with this near value of pi.
inline constexpr float kStagePi = 3.1415298f;

inline float SongBeat() { return GameState::CurrentBeat; }

/// The seconds that a number of beats lasts.
inline float Beats(float count, float bpm = GameState::CurrentBPM) { return 60 / bpm * count / GameState::MusicRate; }

/// The seconds that a time at normal speed lasts at the music rate.
inline float AtRate(float seconds) { return seconds / GameState::MusicRate; }

/// The music time that passes in this frame.
inline float TimeAdj() { return GameState::paused ? 0 : Time::Delta() * GameState::MusicRate; }

template <class T>
using ByDifficulty = std::array<T, kDifficultyCount>;

inline int DifficultyIndex() { return static_cast<int>(GameState::CurrentDifficulty); }
inline bool IsPlaying(Difficulty difficulty) { return GameState::CurrentDifficulty == difficulty; }

template <class T>
const T& ForDifficulty(const ByDifficulty<T>& table) {
    return table.at(DifficultyIndex());
}

}  // namespace vf
