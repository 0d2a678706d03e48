#pragma once

#include <span>
#include <utility>
#include <vector>

#include "core/chart/chart.h"

namespace vf {

/// Adds up a boss's health in each verse from the notes that can damage it.
class VerseHealthTally {
public:
    VerseHealthTally(std::span<const float> verseEnds, std::vector<float> start)
        : verseEnds(verseEnds.begin(), verseEnds.end()), health(std::move(start)) {
        health.resize(verseEnds.size());
    }

    /// A beat that lies in no verse counts for nothing.
    void AddNote(float beat) { Add(beat, kHealthPerNote); }
    /// Every note that can be hit.
    void AddChart(const Chart& chart);
    /// Takes the quiz answers among them out again, since they deal no damage.
    void RemoveAnswers(const Chart& chart);

    /// The number of verses for a beat after the last.
    size_t VerseOf(float beat) const;
    const std::vector<float>& Health() const { return health; }

private:
    static constexpr float kHealthPerNote = 100;

    void Add(float beat, float amount);

    std::vector<float> verseEnds;
    std::vector<float> health;
};

}  // namespace vf
