/*
 * Applies the outcome of a judged note to the state shared through GameState and Player: counters,
 * combo, score, the avatar's health and bursts, and the boss's health. CountHit and CountMiss
 * commit a judgment, while processJudgmentBatsu and checkMiss settle which judgment it is. Those
 * two also act as they decide, since they may hurt the avatar or spend a burst, so asking twice
 * about one note is not harmless. The outfit's abilities and the current challenge choose the
 * branches.
 */
#include "core/judging/scorekeeping.h"

#include "avatar/loadout.h"
#include "avatar/player.h"
#include "core/judging/hit_value.h"
#include "core/state/game_state.h"
#include "patterns/boss.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

using enum Judgment;
using namespace loadout;

constexpr int kHitsPerBlast = 4, kHitsPerNoviBurst = 50;
constexpr float kJammedBeamWidth = 0.5f;

/// The judgments that hurt under a challenge.
constexpr struct {
    std::string_view challenge;
    Judgment judge;
    DamageType damage;
} kChallengePenalties[] = {
    {"CritCounter", SPARK, DamageType::VoidNote}, {"CritCounter", RADIANT, DamageType::VoidNote},
    {"HiCounter", SPARK, DamageType::Note},       {"HiCounter", RADIANT, DamageType::Note},
    {"Counter", SPARK, DamageType::Note},         {"Ascension", S_RADIANT, DamageType::Note},
};

bool IsMistimed(Judgment judge) { return judge == RADIANT || judge == SPARK; }

// The challenge table is searched before the ability, so its damage wins: a SPARK under HiCounter
// costs a full Note even with Perfectionism, which alone would cost a HalfNote.
std::optional<DamageType> PenaltyFor(Judgment judge) {
    for (const auto& penalty : kChallengePenalties)
        if (penalty.judge == judge && GameState::IsChallenge(penalty.challenge)) return penalty.damage;
    if (IsMistimed(judge) && HasAbility("Perfectionism") && !Player::characterBurst) return DamageType::HalfNote;
    return std::nullopt;
}

/// The weakest outfits deal no more damage in a verse after one slip.
void JamIfWeak() {
    if (Wardrobe::Outfit().ATK() == OutfitRank::F && !GameState::IsAngelMode()) Player::jammed = true;
}

/// Counts a hit towards something that happens every `period` of them.
bool CompletesCycle(int& count, int period) {
    // With a period of 4, the first three calls leave 1, 2 and 3 and return false; the fourth
    // returns true and leaves 0.
    if (++count < period) return false;
    count = 0;
    return true;
}

// Call this once per hit, as it advances the blaster count and may heal. The count moves only
// while the striker is blasting, because `&&` skips CompletesCycle otherwise.
Strike StrikeUnderBurst() {
    const Striker striker = Striker::Current();
    const bool charged = striker.IsBlasting() && CompletesCycle(Player::blasterCount, kHitsPerBlast);
    if (striker.characterBurst && PlaysAs("Zadadu") && HasSpcTalent()) Player::healTick();
    return StrikeOf(striker, charged);
}

/// Perfect hits feed Sera's explosion, or Novi's next burst.
void ChargeBursts() {
    // Hits that feed the Sera zone do not also charge Novi, and Novi's charge stands still while a
    // burst is held.
    if (Player::characterBurst && OutfitIsOf("Sera") && Player::inZone()) {
        Player::ChargeSeraZone();
    } else if (HasAbility("Novi") && Player::heldBursts == 0 && !GameState::IsChallenge("Silence")) {
        if (CompletesCycle(Player::noviCharge, kHitsPerNoviBurst)) Player::regainBurst();
    }
}

std::optional<Judgment> RescueByBurst() { return Player::BurstActivate() ? std::optional(S_RADIANT) : std::nullopt; }

}  // namespace

void CountHit(Judgment judge, HitBeam beam, bool playHitsound) {
    GameState::IncreaseJudgment(judge, 1);
    GameState::IncreaseCombo(1);
    GameState::IncreaseTP(judge);
    GameState::IncreaseScore(ScoreOf(judge));

    const Strike strike = StrikeUnderBurst();
    if (IsMistimed(judge)) {
        if (HasAbility("Divinity")) Wardrobe::Outfit().DivinityBreak(1);
        JamIfWeak();
    }
    // `jammed` is read after JamIfWeak, so the slip that jams a rank F outfit already deals 0
    // itself.
    const float damage = Player::jammed ? 0 : DamageOf(strike, judge, Striker::Current());
    const float beamWidth = Player::jammed ? kJammedBeamWidth : strike.beamWidth;
    if (judge == S_RADIANT) ChargeBursts();

    GameState::Boss->Damage(damage, false, beam.offset);
    if (beam.slash)
        Player::SlashLaser(beam.offset, beamWidth);
    else
        Player::ShootLaser(beam.offset, beamWidth);
    if (playHitsound) Player::playHitsound();
}

void CountMiss(bool tapNote) {
    GameState::IncreaseJudgment(MISS, 1);
    GameState::BreakCombo();
    GameState::IncreaseTP(MISS);
    JamIfWeak();
    if (GameState::IsChallenge("CritCounter"))
        Player::Damaged(DamageType::VoidNote);
    else
        Player::Damaged(!tapNote && HasAbility("Resilience") ? DamageType::HalfNote : DamageType::Note);
}

Judgment processJudgmentBatsu(Judgment baseJudge) {
    const std::optional<DamageType> penalty = PenaltyFor(baseJudge);
    if (!penalty) return baseJudge;
    // Damage that does not land turns the hit into S_RADIANT and spares the combo; damage that
    // lands breaks the combo but leaves the judgment as it was.
    if (!Player::Damaged(*penalty)) return S_RADIANT;
    GameState::BreakCombo();
    return baseJudge;
}

// The order goes from free to costly: a running burst saves the note at no charge, Denial works
// once until `missDenied` is cleared, and only then is a new burst activated. An empty result
// means that the miss stands.
std::optional<Judgment> checkMiss() {
    if (Player::burst) return S_RADIANT;
    if (HasAbility("Denial") && !Player::missDenied) {
        Player::missDenied = true;
        return SPARK;
    }
    const bool holdsBurst = Player::heldBursts > 0;
    if (holdsBurst && OutfitIsOf("Grace")) {
        const std::optional<Judgment> rescue = RescueByBurst();
        if (rescue) Player::graceAutoBurst = true;
        return rescue;
    }
    // Rebirth waits for a blow that would use up the remaining life, equality included: damage of
    // 20 at 20 life triggers it, at 21 it does not.
    const bool reborn = holdsBurst && HasAbility("Rebirth") && Player::getDamageValue(DamageType::Note) >= Player::life;
    if (reborn || (Player::characterBurst && HasAbility("Twinheart"))) return RescueByBurst();
    return std::nullopt;
}

}  // namespace vf
