/*
 * Finds a challenge's description by the position of its ID in a fixed list.
 */
#include "menus/challenges/challenge_printer.h"

#include <algorithm>

#include "platform/scene/describe.h"

namespace vf {
namespace {

// The position of an ID here is the index of its text in `challengeDescs`, so the two must keep
// the same order. A new entry needs `kChallengeCount` raised, as the array takes no more
// initializers than that.
constexpr std::array<std::string_view, ChallengePrinter::kChallengeCount> kIds = {
    "Weakness",     "Inversion",   "Critical",    "Discord",    "Rabbit",       "Tortoise",     "Counter",
    "Silence",      "Grow",        "Sloth",       "HiCounter",  "Vanish",       "Malady",       "GlassJaw",
    "Imprecision",  "Volatility",  "Cheetah",     "Disaster",   "Imperfection", "HiGrow",       "Break",
    "DoubleTap",    "Ascension",   "Memory",      "Mirror",     "Requiem",      "MuscleMemory", "SittingDuck",
    "Acceleration", "DoubleAccel", "TripleAccel", "PentaAccel", "CritCounter"};

}  // namespace

void ChallengePrinter::Describe(Schema<ChallengePrinter>& s) {
    s.Field("challengeDescs", &ChallengePrinter::challengeDescs);
    s.Operation("getChallengeIndex", &ChallengePrinter::getChallengeIndex);
    s.Operation("getChallengeDescription", &ChallengePrinter::getChallengeDescription);
}

int ChallengePrinter::getChallengeIndex(std::string_view challengeID) {
    const auto found = std::ranges::find(kIds, challengeID);
    // "Tortoise" is found at 5. An unknown ID gives the same 0 as "Weakness", so callers cannot
    // tell the two apart.
    return found == kIds.end() ? 0 : static_cast<int>(found - kIds.begin());
}

}  // namespace vf
