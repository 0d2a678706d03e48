/*
 * Moves a fish along a curved line while the player pulls, and ends the run on a landing, a mine
 * or the last beat. FishingUpdate places the mines, works out whether the reel is being pulled,
 * and then lets Reel move the fish and LookForTheEnd judge the result. The endings lead to
 * FishingTransition, which sets ended and shows the outcome; FishingCheckStatus grades it
 * separately. IsWon reads only fishPosition and fishingDead, which stop changing here once the run
 * has ended.
 */
#include "minigame/sections/fishing_section.h"

#include <algorithm>
#include <cmath>

#include "minigame/actors/chara.h"
#include "minigame/actors/motions.h"
#include "minigame/stage/play_screen.h"
#include "minigame/stage/stage_clock.h"
#include "platform/base/log.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

// These counts go with the places in MinePosition: on NORMAL and HARD an index above 0 gets the
// second place, so a third mine there would lie on top of the second.
constexpr ByDifficulty<int> kMineCount{1, 2, 2, 4};
constexpr ByDifficulty<float> kProgressFactor{0.11f, 0.11f, 0.1f, 0.11f};
constexpr float kMaxSpeed = 3, kAccel = 10, kDecel = 20;
constexpr float kLastBeat = 275;
// Reaching 0.99 ends the run with applause. The lower bound counts when time runs out: at 0.97 on
// the last beat the fish is still won, but without applause.
constexpr float kLanded = 0.99f, kCloseEnough = 0.96f;
constexpr float kMineReach = 0.6f, kReelReach = 0.3f;

Vec2 MinePosition(int mine) {
    const float phase = SongBeat() * kStagePi, time = GameState::CurrentTime;
    switch (GameState::CurrentDifficulty) {
        case Difficulty::EASY: return {0.18f + std::cos(time * kStagePi / 2), 4.46f + std::sin(time * kStagePi / 2)};
        case Difficulty::NORMAL:
            return mine == 0 ? Vec2(-0.55f, 4.08f + 0.9f * std::sin(phase / 8))
                             : Vec2(1.18f, 4.08f + 0.9f * std::cos(phase / 8));
        case Difficulty::HARD:
            return mine == 0 ? Vec2(0, 5.13f + 0.6f * std::sin(phase / 4)) : Vec2(2 + 0.7f * std::cos(phase / 4), 5.5f);
        case Difficulty::OVERLOAD: break;
    }
    // Two rows of two drift to the left, the lower half a gap ahead.
    constexpr float kGap = 5.5f;
    const bool lower = mine < 2;
    // The drift wraps at 11, so x runs from 5.5 down to -5.5 and starts over. At time 0.5, mines 0
    // and 1 are at x 2.75 and -2.75, and mines 2 and 3 at 5.5 and 0.
    const float drift = (time - 0.5f) * 0.8f + kGap * static_cast<float>(mine % 2) + (lower ? kGap / 2 : 0);
    return {kGap - Repeat(drift, 2 * kGap), lower ? 4.5f : 5.5f};
}

/// On the hardest chart the note field is under water too.
void WobbleNotes(float strength, float beats) {
    if (!IsPlaying(Difficulty::OVERLOAD)) return;
    PlayScreen::RunMod(beats, "wave", 2 * strength);
    PlayScreen::RunMod(beats, "dizzy", 90 * strength);
    PlayScreen::RunMod(beats, "drunk", 0.4f * strength);
}

}  // namespace

void FishingSection::Describe(Schema<FishingSection>& s) {
    s.Base<Section>();
    s.Field("fishingWaterStuff", &FishingSection::fishingWaterStuff);
    s.Field("fishingLinesAllDiffs", &FishingSection::fishingLinesAllDiffs);
    s.Field("fishSprite", &FishingSection::fishSprite);
    s.Field("fishingReel", &FishingSection::fishingReel);
    s.Field("fishingZorvat", &FishingSection::fishingZorvat);
    s.Field("fishStarburst", &FishingSection::fishStarburst);
    s.Field("fishOwned", &FishingSection::fishOwned);
    s.Field("fishEndGFX", &FishingSection::fishEndGFX);
    s.Field("fishingSpikes", &FishingSection::fishingSpikes);
    s.Field("fishingReelSound", &FishingSection::fishingReelSound);
    s.Field("applauseSFX", &FishingSection::applauseSFX);
    s.Field("fishPosition", &FishingSection::fishPosition);
    s.Field("fishMomentum", &FishingSection::fishMomentum);
    s.Field("fishingHasControl", &FishingSection::fishingHasControl);
    s.Field("fishingDead", &FishingSection::fishingDead);
    s.Property("fishingState", [](FishingSection& self) { return self.ended ? 1 : 0; });
    s.Operation("FishingOn", &FishingSection::FishingOn);
    s.Operation("FishingStart", &FishingSection::FishingStart);
    s.Operation("FishingTransition", &FishingSection::FishingTransition);
    s.Operation("FishingCheckStatus", &FishingSection::FishingCheckStatus);
    s.Operation("FishingOff", &FishingSection::FishingOff);
}

void FishingSection::OnWake() {
    Section::OnWake();
    // The line has to be chosen and initialised before PlaceFish, at the end of this method, asks
    // it for a point and an angle.
    fishingLine = ChooseLevel(*fishingLinesAllDiffs).Get<CurvedLineRenderer>();
    fishingLine->GameplayInit();
    fishingSpikes.Fill(fishingWaterStuff);
    // Takes the first mines of the pool, so the pool must hold at least four for OVERLOAD.
    mines.assign(fishingSpikes.begin(), fishingSpikes.begin() + ForDifficulty(kMineCount));
    PlaceFish();
}

void FishingSection::OnUpdate() {
    // Nothing needs to restart the sound here: FishingUpdate compares the pull with IsPlaying()
    // and plays it again when the two differ.
    if (GameState::paused && fishingReelSound->IsPlaying()) fishingReelSound->Stop();
}

void FishingSection::FishingOn() {
    WobbleNotes(1, 4);
    SlideIn();
    fishingReelSound->SetVolume(GameState::SFXGain());
    Tween(fishingZorvat).LocalMove({-1.1f, 4.58f}, Beats(32)).Ease(Ease::Linear);
}

void FishingSection::FishingUpdate() {
    MoveMines();
    const bool running = !fishingDead && !ended;
    const bool pulling = ReadLanes(false).Action() || PlayScreen::IsTouchedNear(fishingReel->Position(), kReelReach);
    const bool reeling = running && fishingHasControl && pulling;
    // Acts only on a change, so a steady pull doesn't restart the clip. Once the run is over,
    // reeling is false and the sound stops here.
    if (reeling != fishingReelSound->IsPlaying()) reeling ? fishingReelSound->Play() : fishingReelSound->Stop();
    if (running) {
        Reel(reeling);
        LookForTheEnd();
    }
}

void FishingSection::FishingCheckStatus() {
    Grade(IsWon());
    if (!IsWon()) PlayScreen::HurtPlayer();
}

void FishingSection::MoveMines() {
    for (int i = 0; i < std::ssize(mines); ++i) {
        Object& mine = mines[i]->Owner();
        // With kStagePi as pi, a swing lasts four beats and each mine is a third of a swing from
        // the one before, so mine 3 sways together with mine 0.
        mine.SetLocalRotation(15 * std::sin((SongBeat() / 2 + static_cast<float>(i) * 2 / 3) * kStagePi));
        // A caught fish or the last beat freezes the mines in place, though they go on swaying.
        if (SongBeat() < kLastBeat && !fishingDead) mine.SetLocalPosition(MinePosition(i));
    }
}

void FishingSection::Reel(bool reeling) {
    // The music rate is in the momentum, so the fish moves by plain seconds.
    const float cap = kMaxSpeed * GameState::MusicRate;
    if (reeling) {
        fishMomentum = fishMomentum < cap ? fishMomentum + kAccel * TimeAdj() : cap;
        fishingReel->SetLocalRotation(fishingReel->LocalRotation() - 360 * TimeAdj());
    } else {
        fishMomentum = fishMomentum > 0 ? fishMomentum - kDecel * TimeAdj() : 0;
    }
    // At a music rate of 1 and full momentum, a factor of 0.11 gives 0.33 of the line a second.
    // The cap at 1 keeps PlaceFish from asking for a point before the start of the line.
    fishPosition = std::min(fishPosition + ForDifficulty(kProgressFactor) * fishMomentum * Time::Delta(), 1.f);
    PlaceFish();
}

void FishingSection::PlaceFish() {
    // The line is measured from the rod, the fish from the far end, so 0.01 becomes 0.99. Ending
    // the line at the same value makes it shorten as the fish comes in.
    const float along = 1 - fishPosition;
    fishSprite->SetLocalPosition(fishingLine->GetPointOnLine(along));
    fishSprite->SetLocalRotation(180 + fishingLine->GetAngleAtPoint(along));
    fishingLine->EndAt(along);
}

// Mines are tested before the landing, so touching one in the same update as reaching 0.99 loses
// the fish.
void FishingSection::LookForTheEnd() {
    if (SongBeat() > kLastBeat) return FishingTransition();
    for (const auto& mine : mines) {
        if (glm::distance(Vec2(mine->Owner().LocalPosition()), Vec2(fishSprite->LocalPosition())) >= kMineReach)
            continue;
        fishingDead = true;
        Flinch(*fishSprite);
        mine->Pulse(Beats(1));
        // Only the sound is played here; the damage for a lost fish comes from FishingCheckStatus.
        PlayScreen::PlayDamageSound();
        // Setting fishingDead has already stopped further calls of LookForTheEnd, so this wait is
        // started once.
        Tween(this).Wait(1).OnComplete([this] { FishingTransition(); });
        return;
    }
    if (fishPosition < kLanded) return;
    PlayScreen::PlaySFX(applauseSFX, 0.8f);
    FishingTransition();
}

void FishingSection::FishingTransition() {
    if (ended) return;
    ended = true;
    WobbleNotes(0, 2);
    Tween(fishingWaterStuff).LocalMoveY(-5.5f, Beats(2)).Ease(Ease::Linear).OnComplete([this] {
        fishingWaterStuff->SetActive(false);
    });
    Log::Info("{} fishing game", IsWon() ? "Won" : "Lost");
    // Pictures come in pairs per character: character 1 has state 2 for a catch and 3 for a
    // failure.
    fishEndGFX->SetState(2 * Chara::Current() + !IsWon());
    fishEndGFX->Unhide();
    (IsWon() ? fishStarburst : fishOwned)->SetActive(true);
}

bool FishingSection::IsWon() const { return fishPosition > kCloseEnough && !fishingDead; }

}  // namespace vf
