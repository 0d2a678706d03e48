#include "core/field/burst_cover.h"

#include "avatar/loadout.h"
#include "avatar/player.h"

namespace vf {

Autoplay BurstCovering(float noteTime, bool slashNote) {
    const float latest = noteTime + kAutoplayLead;
    if (Player::burst && Player::InBurstWindow(latest, false)) return Autoplay::GENERIC;
    if (!Player::characterBurst || !Player::InBurstWindow(latest, true)) return Autoplay::NONE;
    if (loadout::OutfitIsOf("Grace")) return Autoplay::GRACE;
    return slashNote && loadout::OutfitIsOf("Sera") && loadout::HasSpcTalent() ? Autoplay::SERA : Autoplay::NONE;
}

}  // namespace vf
