/*
 * Runs a board where the player collects coins while planets cross it on fixed beats. OnWake picks
 * the level, gathers its coins and spikes and loads the crossings for the difficulty. CoinUpdate
 * launches the crossings that are due, then handles coins, planets and hits, and moves the player
 * last, if still alive. From the freeze beat on, the middle part is skipped and the controls are
 * locked.
 */
#include "minigame/sections/coin_section.h"

#include <algorithm>

#include "minigame/actors/beat_sway.h"
#include "minigame/actors/motions.h"
#include "minigame/stage/stage_clock.h"
#include "platform/base/random.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

constexpr float kRow = 1.69f;  // from the middle of the board to its outer rows and columns

// clang-format off
const ByDifficulty<std::vector<CoinSection::Crossing>> kCrossings{{
    {{177, {7, kRow}, {-3, 0}}, {185, {7, 0}, {-3, 0}}, {193, {7, -kRow}, {-3, 0}}, {201, {7, 0}, {-3, 0}}},

    {{177, {kRow, 7}, {0, -3}}, {183, {kRow, 7}, {0, -3}}, {189, {kRow, 7}, {0, -3}}, {195, {kRow, 7}, {0, -3}},
     {201, {kRow, 7}, {0, -3}}},

    {{175, {7, kRow}, {-3, 0}}, {183, {-kRow, 7}, {0, -3}}, {191, {-7, -kRow}, {3, 0}}, {196, {kRow, 7}, {0, -3}},
     {199, {0, 7}, {0, -3}}, {202, {-kRow, 7}, {0, -3}}},

    {{175, {-kRow, 8}, {0, -4}}, {179, {-7, -kRow}, {4, 0}}, {183, {kRow, -7}, {0, 4}}, {187, {7, kRow}, {-4, 0}},
     {191, {-kRow, -7}, {0, 4}}, {195, {7, kRow}, {-4, 0}}, {195, {7, -kRow}, {-4, 0}}, {199, {kRow, 7}, {0, -4}}},
}};
// clang-format on

constexpr float kFirstMoveBeat = 177;
/// From here on the field stands still while it slides away, and nothing on it collides.
constexpr float kFreezeBeat = 207;
constexpr float kCoinReach = 0.5f, kSpikeReach = 0.45f, kPlanetReach = 0.6f;
constexpr float kWarningEdge = 2.1f;
constexpr float kEmojiChance = 0.2f;

}  // namespace

void CoinSection::Describe(Schema<CoinSection>& s) {
    s.Base<Section>();
    s.Field("player", &CoinSection::player);
    s.Field("levels", &CoinSection::levels);
    s.Field("coinPlanets", &CoinSection::coinPlanets);
    s.Field("coinWarning", &CoinSection::coinWarning);
    s.Property("coinDead", [](CoinSection& self) { return self.player->chara->IsDead(); });
    s.Property("coinsCollected", [](CoinSection& self) { return Mawaru_Coin::CountCollected(self.coins); });
    s.Operation("CoinOn", &CoinSection::CoinOn);
    s.Operation("CoinOff", &CoinSection::CoinOff);
    s.Operation("CoinCheckStatus", &CoinSection::CoinCheckStatus);
}

void CoinSection::OnWake() {
    Section::OnWake();
    const Object& level = ChooseLevel(*levels);
    player->PlaceAt(Mawaru_Spawnpos::In(level, player->Position()));
    coins = level.AllInChildren<Mawaru_Coin>();
    coinSpikes = level.AllInChildren<Mawaru_Spike>();
    for (const auto& coin : coins) WorldPosZ(coin->Owner(), Walker::kWorldZ);
    coinPlanets.Fill(stuff);
    coinWarning.Fill(stuff);
    coinDanmaku = CueList(ForDifficulty(kCrossings));
}

void CoinSection::CoinUpdate() {
    // Crossings that share a beat, such as the two on 195 in the last list, are launched in the
    // same update.
    coinDanmaku.Run(SongBeat(), [this](const Crossing& crossing) { Launch(crossing); });
    if (SongBeat() < kFreezeBeat) {
        // Coins come before the hit test, so one reached in the same update as a deadly spike
        // still counts. Nothing here skips a coin already taken, so Collect may be called on it
        // again.
        for (const auto& coin : coins)
            if (glm::distance(Vec2(coin->Owner().LocalPosition()), player->Feet()) < kCoinReach) coin->Collect();
        for (const auto& spike : coinSpikes) WorldPosZ(spike->Owner(), Walker::kWorldZ);
        for (const auto& planets : coinPlanets) planets->Fly();
        if (IsHit()) player->chara->Die();
    }
    // The third and fourth lists send their first planets on beat 175, two beats before the player
    // can move.
    const bool locked = SongBeat() < kFirstMoveBeat || SongBeat() > kFreezeBeat;
    if (!player->chara->IsDead()) player->WalkControls(ReadLanes(locked));
}

void CoinSection::CoinOff(bool instant) {
    // The freeze in CoinUpdate does not reach the character's animation or the swaying objects, so
    // both are stopped here before the slide.
    player->chara->animate = false;
    for (const auto& sway : stuff->AllInChildren<BeatSway>()) sway->SetEnabled(false);
    SlideOut(instant);
}

void CoinSection::CoinCheckStatus() { GradeCollecting(coins, *player->chara, -0.7f); }

void CoinSection::Launch(const Crossing& crossing) {
    Mawaru_Planet& planets = coinPlanets.GetOne();
    planets.Launch(crossing.pos, crossing.spd);
    // About one launch in five shows the emoji, and every launch does once the player is dead.
    planets.ShowEmoji(Random::Float() < kEmojiChance || player->chara->IsDead());
    // The planets enter from beyond the board, so the warning is pulled in to its edge: an entry
    // at (7, 1.69) is announced at (2.1, 1.69).
    FlashWarning(coinWarning.GetOne().Owner(), glm::clamp(crossing.pos, -kWarningEdge, kWarningEdge));
}

// Any single touch is enough. The whole pool of planets is asked, launched or not.
bool CoinSection::IsHit() const {
    const Vec2 feet = player->Feet();
    const auto pricks = [&](auto spike) {
        return glm::distance(Vec2(spike->Owner().LocalPosition()), feet) < kSpikeReach;
    };
    const auto strikes = [&](auto planets) { return planets->Touches(feet, kPlanetReach); };
    return std::ranges::any_of(coinSpikes, pricks) || std::ranges::any_of(coinPlanets, strikes);
}

}  // namespace vf
