/*
 * Sorts the lines of the challenge table into tiers by multiplier and draws one challenge from
 * each tier. Draw goes from hard to easy and avoids a repeat between neighbours. A crown event may
 * then swap in speed-ups before the multipliers are raised. Drawing leaves the tiers unchanged, so
 * a table can be drawn from again.
 */
#include "menus/challenges/challenge_table.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/chart/chart_text.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "progress/wardrobe/crown_event.h"

namespace vf {
namespace {

// A multiplier on one of these borders belongs to the tiers on both sides.
constexpr float kEasyToMedium = 1.25f;
constexpr float kMediumToHard = 2;

// Ends the search when a tier holds nothing but the taken ID; the repeat is then accepted.
constexpr int kMaxRedraws = 100;
/// The ephemeral event whose challenges all speed the song up.
constexpr int kSpeedEventId = 3;

std::optional<Challenge> ParseLine(std::string_view line) {
    const auto fields = Split(line, ',');
    // The ID must not be empty, but the description may be. Fields past the third are dropped.
    if (fields.size() < 3 || fields[1].empty()) return std::nullopt;
    const auto multiplier = ParseChartDecimal(fields[0]);
    if (!multiplier) return std::nullopt;
    return Challenge{std::string(fields[1]), std::string(fields[2]), static_cast<float>(*multiplier)};
}

const Challenge& PickOtherThan(const Challenge& taken, const std::vector<Challenge>& tier) {
    const Challenge* pick = &Random::Pick(tier);
    for (int redraws = 0; pick->ID == taken.ID && redraws < kMaxRedraws; ++redraws) pick = &Random::Pick(tier);
    return *pick;
}

// For example, 1 becomes 1.5, 1.25 becomes 2 and 1.5 becomes 3.
float InCrownEvent(float multiplier) { return multiplier < 1.25f ? 1.5f : multiplier < 1.5f ? 2 : 2 * multiplier; }

}  // namespace

ChallengeTable::ChallengeTable(std::string_view text) {
    int lineNumber = 0;
    for (const std::string_view line : Split(text, '\n')) {
        // Blank lines count too, so that the number in the warning matches the text.
        ++lineNumber;
        if (const auto challenge = ParseLine(Trim(line))) {
            Add(*challenge);
        } else if (!Trim(line).empty()) {
            Log::Warn("Skipping line {} of the challenge table, which is malformed", lineNumber);
        }
    }
}

void ChallengeTable::Add(const Challenge& challenge) {
    // A line at exactly 1.25 lands in easy and medium, and one at 2 in medium and hard, which is
    // why Draw has to compare IDs.
    if (challenge.multiplier <= kEasyToMedium) easy.push_back(challenge);
    if (challenge.multiplier >= kEasyToMedium && challenge.multiplier <= kMediumToHard) medium.push_back(challenge);
    if (challenge.multiplier >= kMediumToHard) hard.push_back(challenge);
}

bool ChallengeTable::CanDraw() const { return !easy.empty() && !medium.empty() && !hard.empty(); }

ChallengeOffer ChallengeTable::Draw(const CrownEvent* event) const {
    const Challenge& hardOne = Random::Pick(hard);
    const Challenge& mediumOne = PickOtherThan(hardOne, medium);
    // No line is both easy and hard, so the easy pick is compared with the medium one alone.
    ChallengeOffer offer{PickOtherThan(mediumOne, easy), mediumOne, hardOne};
    if (!event) return offer;

    // The swapped lines carry the table's own multipliers, so the swap must come before the raise.
    if (event->IsEphemeral() && event->id == kSpeedEventId) OfferSpeedUps(offer);
    for (Challenge& challenge : offer) challenge.multiplier = InCrownEvent(challenge.multiplier);
    return offer;
}

void ChallengeTable::OfferSpeedUps(ChallengeOffer& offer) const {
    const auto replace = [](Challenge& drawn, const Tier& tier, std::string_view id) {
        if (const auto line = std::ranges::find(tier, id, &Challenge::ID); line != tier.end()) drawn = *line;
    };
    // One roll serves both tiers: DoubleAccel goes with TripleAccel, or TripleAccel with
    // PentaAccel. Separate rolls could offer TripleAccel twice.
    const bool faster = Random::Int(0, 2) == 1;
    replace(offer[0], easy, "Acceleration");
    replace(offer[1], medium, faster ? "TripleAccel" : "DoubleAccel");
    replace(offer[2], hard, faster ? "PentaAccel" : "TripleAccel");
}

}  // namespace vf
