#pragma once

#include <algorithm>
#include <vector>

namespace vf {

/// A section's scripted hazards: records with an `fBeat`, handed out once each in order of beat.
template <class Cue>
class CueList {
public:
    /// A cue that is reached this many beats late, after a stall or a jump, is dropped.
    static constexpr float kPatience = 2;

    CueList() = default;
    explicit CueList(std::vector<Cue> list) : cues(std::move(list)) { std::ranges::stable_sort(cues, {}, &Cue::fBeat); }

    /// Among those still to come.
    void Add(const Cue& cue) {
        cues.insert(std::ranges::upper_bound(cues.begin() + next, cues.end(), cue.fBeat, {}, &Cue::fBeat), cue);
    }

    /// Runs the cues whose beat has passed.
    void Run(float beat, const auto& run) { Advance(beat, 0, kPatience, run); }
    /// Runs the cues that are less than `lead` beats ahead, and drops those that have arrived unannounced.
    void Announce(float beat, float lead, const auto& run) { Advance(beat, lead, 0, run); }

private:
    void Advance(float beat, float lead, float patience, const auto& run) {
        for (; next < cues.size() && beat > cues[next].fBeat - lead; ++next)
            if (beat < cues[next].fBeat + patience) run(cues[next]);
    }

    std::vector<Cue> cues;
    size_t next = 0;
};

}  // namespace vf
