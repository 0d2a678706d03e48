#pragma once

#include <string_view>

#include "platform/reflect/codec.h"

namespace vf {

/// The grade of one note. `OK` is for holds, slides and other untimed parts; `MASH` is a touch too early to grade.
enum class Judgment { OK = 10000, S_RADIANT = 1000, RADIANT = 100, SPARK = 10, MASH = 1, MISS = 0, MINE = -100 };
EnumNames Describe(Judgment);

enum class Difficulty { EASY, NORMAL, HARD, OVERLOAD };
EnumNames Describe(Difficulty);

inline constexpr int kDifficultyCount = 4;
inline constexpr std::string_view kDifficultyNames[kDifficultyCount] = {"EASY", "NORMAL", "HARD", "OVERLOAD"};

/// The award for a verse; a better one compares greater.
enum class Star { GOLD = 1000, SILVER = 100, CLEAR = 10, NONE = 0 };
EnumNames Describe(Star);

/// Who plays a note: the player, a plain burst or a character's burst.
enum class Autoplay { NONE, GENERIC, GRACE, SERA };

/// When the song clock snaps to the audio: at any time, in the first second only, or until it has to do so too often.
enum class ResyncModePref { Always, Once, Auto };
EnumNames Describe(ResyncModePref);

/// What hit the avatar. Values below 50 come from missed notes; 100 to 999 count as bullet hits.
enum class DamageType { HalfNote = 10, Note = 20, VoidNote = 30, Mine = 50, HalfMine = 51, Bullet = 100, Void = 1000 };
EnumNames Describe(DamageType);

}  // namespace vf
