#include "menus/song_select/wheel/wheel_geometry.h"

#include <cmath>

#include "platform/base/numbers.h"

namespace vf::wheel {
namespace {

constexpr float kRing = kSlots * kSpacing;
/// The height of slot 0 at scroll 0.
constexpr float kTop = 225;
/// Beyond this height, either way, a slot moves to the ring's other end, which is a spacing beyond the top.
constexpr float kReach = 230;
constexpr float kFarEnd = kTop + kSpacing;

/// The slots lie on an arrowhead with a blunted tip.
float SwingAt(float y) { return std::abs(y) < kSpacing ? 30 - 0.6f * std::abs(y) : 60 - std::abs(y); }

}  // namespace

Placement Place(int slot, float scroll) {
    float y = kTop - kSpacing * static_cast<float>(slot) + scroll;
    int cycle = 0;
    if (y < -kReach) {
        cycle = -FloorToInt((kFarEnd - y) / kRing);
        y = kFarEnd - Repeat(-y - kTop, kRing);
    } else if (y > kReach) {
        cycle = FloorToInt((y + kFarEnd) / kRing);
        y = Repeat(y - kTop, kRing) - kFarEnd;
    }
    return {{SwingAt(y), y}, cycle};
}

int CentreSlot(float scroll) {
    return RoundToInt(std::fmod((scroll + kTop) / kSpacing, float{kSlots}) + kSlots) % kSlots;
}

int Wrap(int index, int songCount) { return (index % songCount + songCount) % songCount; }

int SongAt(int slot, int cycle, int songCount) { return Wrap(slot + kSlots * cycle, songCount); }

float ScrollTo(int slot, int cycle) { return static_cast<float>(slot + kSlots * cycle) * kSpacing - kTop; }

float Snap(float scroll) { return RoundEven(scroll / kSpacing) * kSpacing; }

}  // namespace vf::wheel
