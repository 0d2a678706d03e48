/*
 * Works out what a hit is worth in damage and in score. Striker::Current takes a snapshot of
 * outfit, avatar and game state; StrikeOf turns it into a base, a multiplier and a beam width
 * according to the running burst, and DamageOf then applies the judgment and the outfit's ranks.
 * Apart from that snapshot and the maximum life, the calculations depend on their arguments alone.
 * ScoreOf looks at the judgment only.
 */
#include "core/judging/hit_value.h"

#include <algorithm>
#include <array>

#include "avatar/player.h"
#include "core/state/game_state.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

using enum Judgment;

constexpr int kRankB = 3, kRankAA = 5, kRankSS = 7;

using ByRank = std::array<float, kRankSS + 1>;
// By SPC.
constexpr ByRank kBlasterMultiplier{1, 1.3f, 1.45f, 1.6f, 1.75f, 2.5f, 2.75f, 3};
constexpr ByRank kHakunoFactor{1.17f, 1.17f, 1.2f, 1.23f, 1.26f, 1.29f, 1.32f, 1.35f};
constexpr ByRank kHitoriFactor{1.3f, 1.3f, 1.34f, 1.38f, 1.42f, 1.46f, 1.5f, 1.54f};
// Added to the strike's multiplier, not multiplied with it: at rank 4 an ordinary OK hit goes from
// 1 to 1.25.
constexpr ByRank kOKBonus{0, 0, 0.1f, 0.15f, 0.25f, 0.3f, 0.4f, 0.5f};
// By ATK.
constexpr ByRank kAttackDivisor{1, 0.75f, 0.725f, 0.7f, 0.675f, 0.65f, 0.625f, 0.6f};

constexpr float kAngelBlasterMultiplier = 1.35f;

/// Angel mode, and whatever else `atBest` stands for, plays at the top rank.
float Lookup(const ByRank& table, int rank, bool atBest) {
    // The clamp keeps a rank outside 0 to 7 within the table.
    return table[atBest ? kRankSS : std::clamp(rank, 0, kRankSS)];
}

/// From 0 at the last point of life to 1 at full life.
float Vigour(const Striker& s) { return static_cast<float>(s.life - 1) / (Player::maxLife - 1); }

Strike HakunoStrike(const Striker& s) {
    const bool intense = s.ability == "Intensity", skilled = s.spc >= kRankAA;
    // Behind her shield she hits softly.
    if (s.docked && s.ability != "Unbeatable") {
        // A base of 0 makes the damage 0 whatever the multiplier, even with the bonus for OK.
        if (intense) return {.base = 0, .beamWidth = 0.5f};
        return skilled ? Strike{.base = 70, .beamWidth = 0.85f} : Strike{.base = 40, .beamWidth = 0.7f};
    }
    float factor = Lookup(kHakunoFactor, s.spc, s.angel);
    // The bonus goes by the real rank even in angel mode. At rank 5 without it, 1.29 + 0.25 gives
    // a base of 154; in angel mode at rank 3, 1.35 + 0.15 gives 150.
    if (intense) factor += skilled ? 0.25f : 0.15f;
    return {.base = 100 * factor};
}

Strike HitoriStrike(const Striker& s) {
    // On the last point of life the hit falls back to the plain strike, without even the rank
    // factor.
    if (s.life < 2) return {};
    const float reactor = s.ability == "Reactor" ? 1 + 0.2f * Vigour(s) : 1;
    return {.base = 100 * Lookup(kHitoriFactor, s.spc, s.angel) * reactor};
}

/// Strongest on the last quarter of his life.
Strike ZadaduReactorStrike(const Striker& s) {
    // Up to a vigour of 0.25 this stays 1, for a base of 160. At 0.625 it is 0.5, which squared
    // adds only 15, and at full life nothing is added.
    const float desperation = 1 - std::max(0.f, (Vigour(s) - 0.25f) / 0.75f);
    return {.base = 100 * (1 + 0.6f * desperation * desperation)};
}

/// The share of its damage that a mistimed hit keeps.
float TimingShare(Judgment judge, const Striker& s) {
    const bool skilled = s.tec >= kRankB;
    if (judge == SPARK) return skilled ? 0.75f : 0.5f;
    if (judge == RADIANT && s.ability != "Onslaught") return skilled ? 0.875f : 0.75f;
    return 1;
}

}  // namespace

Striker Striker::Current() {
    const Outfit& outfit = Wardrobe::Outfit();
    return {.hp = static_cast<int>(outfit.HP()),
            .atk = static_cast<int>(outfit.ATK()),
            .spc = static_cast<int>(outfit.SPC()),
            .tec = static_cast<int>(outfit.TEC()),
            .outfitCharacter = outfit.character,
            .character = Wardrobe::Character(),
            .ability = outfit.ability,
            .angel = GameState::IsAngelMode(),
            .goldStar = GameState::CurrentStar() == Star::GOLD,
            .characterBurst = Player::characterBurst,
            .docked = Player::docked,
            .life = Player::life};
}

Strike StrikeOf(const Striker& s, bool blasterCharged) {
    if (!s.characterBurst) return {};
    // This must come before the test for Hakuno, which a blaster's outfit also passes; so her
    // shield doesn't soften a blaster's hits.
    if (s.IsBlasting()) {
        if (!blasterCharged) return {};
        // Angel mode has its own multiplier here in place of the table's top entry, so it yields
        // 1.35 and not 3.
        return {.multiplier = s.angel ? kAngelBlasterMultiplier : Lookup(kBlasterMultiplier, s.spc, false),
                .beamWidth = 1.5f};
    }
    if (s.outfitCharacter == "Hakuno") return HakunoStrike(s);
    if (s.character == "Hitori") return HitoriStrike(s);
    if (s.character == "Zadadu" && s.ability == "Reactor") return ZadaduReactorStrike(s);
    return {};
}

float DamageOf(Strike strike, Judgment judge, const Striker& s) {
    const bool atBest = s.angel || (s.tec == kRankSS && s.goldStar);
    // Full ATK during a burst lifts this bonus to the top rank, but not the attack divisor below.
    if (judge == OK) strike.multiplier += Lookup(kOKBonus, s.spc, atBest || (s.atk == kRankSS && s.characterBurst));
    const float damage =
        strike.multiplier * (strike.base * TimingShare(judge, s)) / Lookup(kAttackDivisor, s.atk, atBest);
    // A plain SPARK with TEC 3 and ATK 7 does 100 * 0.75 / 0.6 = 125; from HP rank 5 on, full life
    // raises that to 137.5.
    return s.hp >= kRankAA ? damage * (1 + 0.1f * static_cast<float>(s.life) / Player::maxLife) : damage;
}

int ScoreOf(Judgment judge) {
    switch (judge) {
        case OK:
        case S_RADIANT: return 1010;
        case RADIANT: return 1000;
        case SPARK: return 500;
        default: return 0;
    }
}

}  // namespace vf
