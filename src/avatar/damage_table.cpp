/*
 * Works out how much life a hit costs the player. BaseDamage reads the table at the HP rank, and
 * Player::getDamageValue passes the result through challenge, burst and ability in turn.
 */
#include "avatar/damage_table.h"

#include <algorithm>

#include "avatar/loadout.h"
#include "avatar/player.h"
#include "core/state/game_state.h"
#include "platform/base/numbers.h"

namespace vf {
namespace {

constexpr int kLethal = Player::maxLife;

struct DamageRow {
    DamageType type;
    int base, savedPerRank;
};

/// Any other type is lethal.
constexpr DamageRow kDamageRows[] = {{DamageType::HalfNote, 38, 3},
                                     {DamageType::Note, 76, 6},
                                     {DamageType::HalfMine, 140, 10},
                                     {DamageType::Mine, 280, 20},
                                     {DamageType::Bullet, 280, 20}};

// The first matching challenge wins and they don't add up. DoubleTap raises weaker hits to one
// point short of a full life.
int UnderChallenge(int damage, DamageType type) {
    if (GameState::IsChallenge(IsShot(type) ? "Critical" : "Discord")) return damage * 2;
    if (GameState::IsChallenge("GlassJaw")) return damage * 3;
    if (GameState::IsChallenge("DoubleTap")) return std::max(damage, kLethal - 1);
    return damage;
}

int UnderGracesBurst(int damage) {
    if (!Player::characterBurst || !loadout::OutfitIsOf("Grace") || !loadout::HasSpcTalent()) return damage;
    // A hit that is lethal by now, even through a challenge, is not softened.
    if (damage >= kLethal) return damage;
    return CeilToInt(static_cast<float>(damage) * (loadout::SpcRank() == 5 ? 0.75f : 0.65f));
}

int UnderVim(int damage, DamageType type) {
    return loadout::HasAbility("Vim") ? damage * (IsMissedNote(type) ? 3 : 2) : damage;
}

}  // namespace

int BaseDamage(DamageType type) {
    const int rank = GameState::IsAngelMode() ? loadout::kTopRank : loadout::HpRank();
    const auto row = std::ranges::find(kDamageRows, type, &DamageRow::type);
    // A Bullet at rank 3 costs 280 - 60 = 220. Rank 0 and types without a row are tested first, so
    // the end iterator is not dereferenced.
    return rank == 0 || row == std::end(kDamageRows) ? kLethal : row->base - row->savedPerRank * rank;
}

int Player::getDamageValue(DamageType damageType) {
    // Runs from the inside out. The burst rounds up before Vim multiplies: a Note at HP rank 2 is
    // 64, softened at 0.65 to 42, then tripled to 126.
    return UnderVim(UnderGracesBurst(UnderChallenge(BaseDamage(damageType), damageType)), damageType);
}

}  // namespace vf
