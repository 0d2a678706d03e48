#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/chart/challenge.h"

namespace vf {

struct CrownEvent;

/// An easy, a medium and a hard challenge.
using ChallengeOffer = std::array<Challenge, 3>;

/// The challenges that can be drawn, in three tiers by their multipliers.
class ChallengeTable {
public:
    /// Reads lines of "multiplier,ID,description". Blank lines are skipped, and so, with a warning, are malformed ones.
    explicit ChallengeTable(std::string_view text);

    /// Every tier has a line.
    bool CanDraw() const;
    /// Only when it `CanDraw`. A crown `event`, which may be null, raises the multipliers.
    ChallengeOffer Draw(const CrownEvent* event) const;

private:
    using Tier = std::vector<Challenge>;

    void Add(const Challenge& challenge);
    void OfferSpeedUps(ChallengeOffer& offer) const;

    Tier easy, medium, hard;
};

}  // namespace vf
