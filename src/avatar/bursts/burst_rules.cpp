/*
 * Works out from the outfit, its ranks and the game mode which burst fires, how long it lasts and
 * how strong it is. Nothing is stored here, so a change of outfit shows at the next call.
 */
#include "avatar/bursts/burst_rules.h"

#include <algorithm>
#include <cmath>

#include "avatar/loadout.h"
#include "core/state/game_state.h"

namespace vf {

using namespace loadout;

BurstKind BurstKindInUse() {
    // The order matters, as the first match wins: an outfit of Sera's with the Blaster ability
    // fires Blaster.
    if (SpcRank() == 0 && !GameState::IsAngelMode()) return BurstKind::SelfDestruct;
    if (OutfitIsOf("Grace")) return BurstKind::Grace;
    if (HasAbility("Novi")) return BurstKind::Novi;
    if (HasAbility("Blaster")) return BurstKind::Blaster;
    if (OutfitIsOf("Sera")) return BurstKind::Sera;
    if (PlaysAs("Zadadu")) return BurstKind::Zadadu;
    if (OutfitIsOf("Hakuno")) return BurstKind::Hakuno;
    if (PlaysAs("Hitori")) return BurstKind::Hitori;
    return BurstKind::Plain;
}

std::optional<float> BurstBeats(BurstKind kind) {
    const float topRankFactor = SpcRank() == kTopRank ? 2 : 1;
    switch (kind) {
        // Gives 8, 16 or 32 beats; 32 takes both the talent and the top rank.
        case BurstKind::Grace: return (HasSpcTalent() ? 16 : 8) * topRankFactor;
        case BurstKind::Novi: return 4;
        case BurstKind::Blaster: return 8 * topRankFactor;
        case BurstKind::Sera: return 8;
        case BurstKind::Hakuno: return 16 * topRankFactor;
        default: return std::nullopt;
    }
}

float ValueOf(const BurstBonus& bonus) {
    const bool best = GameState::IsAngelMode() || (TecRank() == kTopRank && GameState::CurrentStar() == Star::GOLD);
    return bonus[best ? kTopRank : SpcRank()];
}

float SoftCapped(float damage, float cap) {
    // A cap of 1000 turns 2000 damage into about 1126, and the result stays within 1200.
    return damage <= cap ? damage : cap + 0.2f * cap * (1 - std::exp(-0.001f * (damage - cap)));
}

// Ranks 0 and 1 both give 10, and rank 5 gives 18.
int HealPerTick() { return 8 + 2 * (GameState::IsAngelMode() ? kTopRank : std::max(SpcRank(), 1)); }

}  // namespace vf
