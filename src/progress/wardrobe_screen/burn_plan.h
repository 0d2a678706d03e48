#pragma once

#include <string>
#include <string_view>

#include "platform/base/ordered_map.h"

namespace vf {

/// One for dust, and twice as many for each better kind.
int AshPerItem(std::string_view material);

/// How many of each material the player has set aside to burn. Nothing leaves the inventory before they do.
class BurnPlan {
public:
    int Count(std::string_view material) const { return counts.ValueOr(material, 0); }
    void Set(const std::string& material, int count) { counts[material] = count; }
    int Ashes() const;
    /// What burning it all does to the materials, and to the inventory with its ashes.
    OrderedMap<std::string, int> Losses() const;
    OrderedMap<std::string, int> InventoryChange() const;

private:
    OrderedMap<std::string, int> counts;
};

/// The counter by which a count is chosen. Its buttons repeat, ever faster, while they are held.
class BurnCounter {
public:
    BurnCounter() = default;
    BurnCounter(int count, int held) : value(static_cast<float>(count)), bound(static_cast<float>(held)) {}

    int Count() const;
    float Position() const { return value; }
    float Bound() const { return bound; }

    /// False when it stays where it was.
    bool Move(float change);
    void Press(float step);
    /// The change that the held button, if any, asks for in this frame.
    float Repeat(float frameSeconds);
    void Release();

private:
    float value = 0;  ///< Fractional while a button is held.
    float bound = 0;
    float heldStep = 0, heldSeconds = 0;
};

}  // namespace vf
