#pragma once

#include <map>

namespace vf {

/// How far from each beat the player's nearest tap fell, in beats; positive when late.
class TapLog {
public:
    /// True for the first tap on a beat. One halfway between two counts for the even one.
    bool Add(float beat);
    int Beats() const { return static_cast<int>(deviations.size()); }
    void Clear() { deviations.clear(); }

    /// The mean of the deviations that lie less than one standard deviation from the mean of all. Needs two beats.
    float CulledMean() const;

private:
    std::map<int, float> deviations;
};

}  // namespace vf
