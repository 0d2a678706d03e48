#pragma once

#include "platform/base/math.h"

// The song wheel is a ring of slots, each of which shows another song whenever it comes round. A scroll is in pixels.
namespace vf::wheel {

inline constexpr int kSlots = 7;
inline constexpr float kSpacing = 75;

struct Placement {
    Vec2 position;
    /// How often the slot has come round; negative when the wheel has turned backwards.
    int cycle;
};

Placement Place(int slot, float scroll);
int CentreSlot(float scroll);
/// Brings an index round into a list that is not empty.
int Wrap(int index, int songCount);
/// The index of the song that a slot shows, in a list that is not empty.
int SongAt(int slot, int cycle, int songCount);
/// The scroll at which that slot is in the centre.
float ScrollTo(int slot, int cycle);
/// The nearest scroll at which a slot is in the centre.
float Snap(float scroll);

}  // namespace vf::wheel
