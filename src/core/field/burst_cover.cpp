#include "core/field/burst_cover.h"

#include "avatar/player.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {

Autoplay BurstCovering(float noteTime, bool slashNote) {
    const float latest = noteTime + kAutoplayLead;
    if (Player::burst && Player::InBurstWindow(latest, false)) return Autoplay::GENERIC;
    if (!Player::characterBurst || !Player::InBurstWindow(latest, true)) return Autoplay::NONE;
    const Outfit& outfit = Wardrobe::Outfit();
    if (outfit.character == "Grace") return Autoplay::GRACE;
    return slashNote && outfit.character == "Sera" && outfit.SPC() > OutfitRank::A ? Autoplay::SERA : Autoplay::NONE;
}

}  // namespace vf
