/*
 * Works out what a burn costs and yields, and moves the counter that picks a count. Press stores a
 * step, Repeat turns it into a change for each frame, Move applies that within the bounds, and
 * Release ends it.
 */
#include "progress/wardrobe_screen/burn_plan.h"

#include <algorithm>

#include "platform/base/numbers.h"
#include "platform/ui/hold_repeat.h"
#include "progress/wardrobe/materials.h"

namespace vf {

// Worth 0 gives 1 ash and worth 3 gives 8.
int AshPerItem(std::string_view material) { return 1 << MaterialWorth(material); }

int BurnPlan::Ashes() const {
    int ashes = 0;
    for (const auto& [material, count] : counts) ashes += AshPerItem(material) * count;
    return ashes;
}

OrderedMap<std::string, int> BurnPlan::Losses() const {
    OrderedMap<std::string, int> losses;
    for (const auto& [material, count] : counts) losses[material] = -count;
    return losses;
}

OrderedMap<std::string, int> BurnPlan::InventoryChange() const {
    OrderedMap<std::string, int> change = Losses();
    change["Ashes"] = Ashes();
    return change;
}

int BurnCounter::Count() const { return RoundToInt(value); }

void BurnCounter::Press(float step) {
    heldStep = step;
    heldSeconds = 0;
}

float BurnCounter::Repeat(float frameSeconds) {
    heldSeconds += frameSeconds;
    // Scaling by the frame time keeps the speed independent of the frame rate.
    return RepeatRate(heldSeconds) * heldStep * frameSeconds;
}

void BurnCounter::Release() {
    // Settles on a whole number, so no hidden fraction carries into the next press.
    value = RoundEven(value);
    heldStep = 0;
}

bool BurnCounter::Move(float change) {
    const float before = value;
    value = std::clamp(value + change, 0.f, bound);
    return value != before;
}

}  // namespace vf
