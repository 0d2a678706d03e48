#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vf {

/// What the outfit table says about an outfit, in the order of its columns.
struct OutfitData {
    std::string character;
    std::string name;
    std::string ability;
    int minPW = 0;
    int maxPW = 0;
    int HP = 0;
    int ATK = 0;
    int SPC = 0;
    int TEC = 0;
    std::string spriteFile;
    int bodyX = 0;
    int bodyY = 0;
    int faceX = 0;
    int faceY = 0;
    std::string artist;
};

/// One line of the table. A malformed line still says which outfit it was meant for, whose progress must not be lost.
struct OutfitLine {
    std::string character;
    std::string name;
    std::optional<OutfitData> data;
};

/// Leaves out blank lines and the column headings, and logs each malformed line.
std::vector<OutfitLine> ParseOutfitTable(std::string_view table);

}  // namespace vf
