#pragma once

#include <algorithm>
#include <bit>
#include <optional>
#include <vector>

namespace vf {

/// Finds room in a square for small rectangles, on shelves that each hold rectangles of about one height.
class ShelfPacker {
public:
    struct Place {
        int x = 0;
        int y = 0;
    };

    explicit ShelfPacker(int side) : side(side) {}

    /// None when there is no room left.
    std::optional<Place> Add(int width, int height) {
        if (width > side) return std::nullopt;
        Shelf* shelf = LowestWithRoom(width, height);
        if (!shelf || shelf->height > ShelfHeightFor(height)) {
            const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
            const int shelfHeight = std::min(ShelfHeightFor(height), side - y);
            if (shelfHeight >= height) shelf = &shelves.emplace_back(Shelf{y, shelfHeight, 0});
        }
        if (!shelf) return std::nullopt;
        shelf->used += width;
        return Place{shelf->used - width, shelf->y};
    }

    void Clear() { shelves.clear(); }

private:
    struct Shelf {
        int y;
        int height;
        int used;
    };

    /// 16, 24, 32, 48, 64...: few heights leave few shelves half empty.
    static int ShelfHeightFor(int height) {
        const int power = std::bit_ceil(static_cast<unsigned>(std::max(height, 16)));
        return power > 16 && height <= power * 3 / 4 ? power * 3 / 4 : power;
    }

    Shelf* LowestWithRoom(int width, int height) {
        Shelf* best = nullptr;
        for (Shelf& shelf : shelves)
            if (shelf.height >= height && shelf.used + width <= side && (!best || shelf.height < best->height))
                best = &shelf;
        return best;
    }

    int side;
    std::vector<Shelf> shelves;
};

}  // namespace vf
