#pragma once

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
        const int shelfHeight = (height + kHeightStep - 1) / kHeightStep * kHeightStep;
        for (Shelf& shelf : shelves) {
            if (shelf.height != shelfHeight || shelf.used + width > side) continue;
            shelf.used += width;
            return Place{shelf.used - width, shelf.y};
        }
        const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        if (y + shelfHeight > side) return std::nullopt;
        shelves.push_back({y, shelfHeight, width});
        return Place{0, y};
    }

    void Clear() { shelves.clear(); }

private:
    static constexpr int kHeightStep = 8;

    struct Shelf {
        int y;
        int height;
        int used;
    };

    int side;
    std::vector<Shelf> shelves;
};

}  // namespace vf
