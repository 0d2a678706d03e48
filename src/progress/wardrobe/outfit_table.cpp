/*
 * Turns the comma-separated outfit table into OutfitLine entries. ParseOutfitTable walks the lines
 * and hands the columns of each to ParseColumns, which yields either a complete record or nothing.
 */
#include "progress/wardrobe/outfit_table.h"

#include <cstddef>

#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/strings.h"

namespace vf {
namespace {

constexpr std::size_t kColumns = 15;
constexpr std::string_view kHeadings = "character,name,";

std::optional<OutfitData> ParseColumns(const std::vector<std::string_view>& columns) {
    // The readers below advance without a bounds check, so the count has to be right first.
    if (columns.size() != kColumns) return std::nullopt;
    auto column = columns.begin();
    bool valid = true;
    const auto text = [&] { return std::string(*column++); };
    const auto number = [&] {
        const auto value = ParseInt(*column++);
        // A bad number does not stop the reading: it becomes 0 and the flag rejects the whole
        // record at the end.
        valid = valid && value.has_value();
        return value.value_or(0);
    };
    // Braced initialisers run from left to right, so each call takes the next column. Reordering
    // the fields would shift the values.
    const OutfitData data{.character = text(),
                          .name = text(),
                          .ability = text(),
                          .minPW = number(),
                          .maxPW = number(),
                          .HP = number(),
                          .ATK = number(),
                          .SPC = number(),
                          .TEC = number(),
                          .spriteFile = text(),
                          .bodyX = number(),
                          .bodyY = number(),
                          .faceX = number(),
                          .faceY = number(),
                          .artist = text()};
    return valid ? std::optional(data) : std::nullopt;
}

}  // namespace

std::vector<OutfitLine> ParseOutfitTable(std::string_view table) {
    std::vector<OutfitLine> lines;
    int number = 0;
    for (const std::string_view line : Split(table, '\n')) {
        // Counted before anything is skipped, so the warning gives the line's real position in the
        // table.
        ++number;
        if (Trim(line).empty() || line.starts_with(kHeadings)) continue;
        const auto columns = Split(line, ',');
        const auto data = ParseColumns(columns);
        if (!data) Log::Warn("Line {} of the outfit table is malformed: {}", number, line);
        // Without a second column there is no name to keep, and the line is dropped.
        if (columns.size() >= 2) lines.push_back({std::string(columns[0]), std::string(columns[1]), data});
    }
    return lines;
}

}  // namespace vf
