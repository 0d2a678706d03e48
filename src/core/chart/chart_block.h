#pragma once

#include <string_view>
#include <vector>

#include "core/chart/chart.h"

namespace vf {

class ChartText;

/// A chart as its block gives it, before its notes are linked and timed.
struct ChartBlock {
    Chart chart;
    std::vector<int> noteLines;  ///< The line of each note, for errors that only show once all notes are known.
};

/// Reads the chart blocks of one text. A section that a block leaves open is still open in the next one.
class ChartBlockReader {
public:
    explicit ChartBlockReader(ChartText& text) : text(text) {}

    /// Reads from the line after a block's heading to the line that closes it.
    ChartBlock Read(std::string_view id, float songOffset);

private:
    bool ReadSectionMark();
    bool ReadKey(Chart& chart) const;
    void ReadDisplayTempo(Chart& chart, std::string_view value) const;
    void ReadData(ChartBlock& block);
    void ReadTempo(Chart& chart) const;
    void ReadNote(Chart& chart) const;

    ChartText& text;
    bool inTempos = false;
    bool inStops = false;
    bool inNotes = false;
    std::vector<std::string_view> fields;  ///< Of the current data line.
};

}  // namespace vf
