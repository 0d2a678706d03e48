#include "patterns/objects/hazard.h"

#include "avatar/player.h"
#include "platform/time/time.h"
#include "progress/wardrobe/outfit.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

constexpr float kTickSeconds = 0.2f;

/// Her shield counts what it swallows. At any other time the avatar's own protection spaces the hits.
bool IsHakunoShielding() {
    const Outfit& outfit = Wardrobe::Outfit();
    return Player::characterBurst && outfit.character == "Hakuno" && (outfit.ability != "Blaster" || Player::docked);
}

}  // namespace

void Hazard::Touch(std::string_view tag, bool isVoid) {
    if (tag == "GrazeArea") return Player::Graze();
    if (Time::Now() - lastTick <= kTickSeconds) return;
    if (tag == "NoviFire") {
        Player::NoviAbsorb();
        lastTick = Time::Now();
    } else if (tag == "Player") {
        Player::Damaged(isVoid ? DamageType::Void : DamageType::Bullet);
        if (IsHakunoShielding()) lastTick = Time::Now();
    }
}

}  // namespace vf
