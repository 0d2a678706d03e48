/*
 * Collects crowned songs for an event's current stage and turns crowns beyond a stage's need into
 * materials for the wardrobe.
 */
#include "progress/wardrobe/crown_event.h"

#include <algorithm>

#include "progress/wardrobe/materials.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

constexpr int kDropsPerCrown = 4;

}  // namespace

bool CrownEvent::flagCrown(std::string_view songcode) {
    if (std::ranges::find(crowns, songcode) != crowns.end()) return false;
    crowns.emplace_back(songcode);
    if (stage == kFinalStage) crownDrops(1);
    return true;
}

void CrownEvent::crownDrops(int overflowCrowns) const {
    Wardrobe::addDrops({{MaterialName(character, stage), kDropsPerCrown * overflowCrowns}});
}

void CrownEvent::completeStage() {
    if (stage >= kFinalStage) return;
    const int overflow = static_cast<int>(crowns.size()) - kCrownsPerStage;
    // Paid before the stage rises, since the stage picks the material: six crowns at stage 0 leave
    // two over, worth 8 Dust.
    if (overflow > 0) crownDrops(overflow);
    if (++stage < kFinalStage) crowns.clear();
}

}  // namespace vf
