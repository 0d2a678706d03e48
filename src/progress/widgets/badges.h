#pragma once

#include "core/state/play_enums.h"
#include "platform/render/sprite.h"
#include "progress/save/song_record.h"
#include "progress/wardrobe/outfit.h"

namespace vf {

class Object;

/// These three are empty for a value that has no picture, such as `Grade::NONE`.
Sprite GradeSprite(Grade grade);
Sprite SmallGradeSprite(Grade grade);
Sprite RankSprite(OutfitRank rank);

/// Fills in the images "HPGrade", "ATKGrade", "SPCGrade" and "TECGrade" of `holder`.
void ShowRanks(const Object& holder, const Outfit& outfit);

/// Anything but a won star gives the empty socket.
Sprite StarSprite(Star star);

}  // namespace vf
