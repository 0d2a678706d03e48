/*
 * Turns the chart's notes into rocks that reach the castle's ring on their beats. CastleInit
 * queues the notes of the current chart; CastleUpdate takes a rock from the pool as each note
 * comes within the approach time, then moves every living rock and explodes those whose note has
 * been judged. The rocks and the arrows on the ring share one table of bearings, so each rock
 * passes its own lane's arrow.
 */
#include "minigame/sections/castle_section.h"

#include <algorithm>

#include "core/chart/chart.h"
#include "minigame/actors/motions.h"
#include "minigame/stage/play_screen.h"
#include "minigame/stage/stage_clock.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

using LaneAngles = std::array<float, 4>;

struct Siege {
    LaneAngles angles;  ///< Where each lane meets the ring, in degrees.
    // A rock appears `approachBeats` before its beat and covers the whole spawn distance in that
    // time.
    float approachBeats, height;
};

constexpr LaneAngles kFromAbove{135, 105, 75, 45}, kFromAllSides{180, -90, 90, 0};
constexpr ByDifficulty<Siege> kSieges{
    {{kFromAbove, 5, 3.4f}, {kFromAbove, 4.5f, 3.4f}, {kFromAllSides, 4.5f, 5.5f}, {kFromAllSides, 4, 5.5f}}};

constexpr float kFirstBeat = 489, kLastBeat = 553;  // rocks stand for the notes strictly between these
constexpr float kNearEndBeat = 545, kEndingBeat = 551;
constexpr float kRingRadius = 1.31f;
constexpr Vec2 kSpawnDistance{3, 5};
constexpr Anim kWaving{0, 3}, kSaved{4, 4, false};

Vec2 Bearing(int lane) { return Direction(ForDifficulty(kSieges).angles.at(lane)); }

}  // namespace

void CastleSection::Describe(Schema<CastleSection>& s) {
    s.Base<Section>();
    s.Field("castleMeteors", &CastleSection::castleMeteors);
    s.Field("castleInner", &CastleSection::castleInner);
    s.Field("castleRing", &CastleSection::castleRing);
    s.Field("sky", &CastleSection::sky);
    s.Field("castlePrincess", &CastleSection::castlePrincess);
    s.Field("castleHeart", &CastleSection::castleHeart);
    s.Field("castleArrows", &CastleSection::castleArrows);
    s.Field("castleEnded", &CastleSection::castleEnded);
    s.Field("timesHitNearEnd", &CastleSection::timesHitNearEnd);
    s.Property("rocksAlive", &CastleSection::RocksAlive);
    s.Operation("CastleOn", &CastleSection::CastleOn);
    s.Operation("CastleEnd", &CastleSection::CastleEnd);
    s.Operation("CastleOff", &CastleSection::CastleOff);
}

void CastleSection::OnWake() {
    Section::OnWake();
    castleMeteors.Fill(stuff);
    castlePrincess->SetAnim(kWaving);
    for (int lane = 0; lane < kColumnCount; ++lane) castleArrows[lane]->SetLocalPosition(kRingRadius * Bearing(lane));
}

void CastleSection::CastleInit() {
    // The current chart must be set by now. Calling this a second time would queue each note
    // twice, since Add does not look for duplicates.
    for (const NoteDataItem& note : GameState::CurrentChart->noteData)
        if (note.fBeat > kFirstBeat && note.fBeat < kLastBeat) castleNoteData.Add({note.fBeat, note.iCol});
}

void CastleSection::CastleOn() {
    sky->FadeIn(Beats(4));
    SlideIn(ForDifficulty(kSieges).height);
}

void CastleSection::CastleUpdate() {
    const Lanes lanes = ReadLanes(false);
    for (int lane = 0; lane < kColumnCount; ++lane) castleArrows[lane]->SetLocalScale(lanes.held[lane] ? 0.8f : 1);
    // One full turn takes 360 / 22.5 = 16 beats.
    castleRing->SetLocalRotation(SongBeat() * 22.5f);
    if (!castleEnded && SongBeat() > kEndingBeat && SongBeat() < kEndingBeat + 0.5f && IsSaved()) CastleEnd();

    // With an approach of 5 beats, the note on beat 500 gets its rock once the song passes 495. If
    // the song jumps from 490 to 501, that note is dropped without a rock.
    castleNoteData.Announce(SongBeat(), ForDifficulty(kSieges).approachBeats,
                            [this](const Note& note) { castleMeteors.GetOne().Init(note.fBeat, note.lane); });
    for (const auto& rock : castleMeteors) {
        if (!rock->alive) continue;
        Fly(*rock);
        Resolve(*rock);
    }
}

void CastleSection::CastleOff(bool instant) {
    sky->FadeOut(instant ? 0 : Beats(4));
    SlideOut(instant);
}

/// It reaches the ring on its beat, and flies on until it is judged.
void CastleSection::Fly(Mawaru_Rock& rock) const {
    const float beatsLeft = rock.parentBeat - SongBeat();
    // The distance differs by axis: a rock starts 1.31 + 3 = 4.31 out along x and 1.31 + 5 = 6.31
    // along y. Both are 1.31 on the beat, and shrink further after it.
    const Vec2 distance = kRingRadius + kSpawnDistance * beatsLeft / ForDifficulty(kSieges).approachBeats;
    // The small share of the beat gives rocks of different beats different depths, with the
    // earlier one nearer the viewer.
    rock.Owner().SetLocalPosition(Vec3(Bearing(rock.col) * distance, -2 + rock.parentBeat * 0.0001f));
    rock.rock->Owner().SetLocalRotation(beatsLeft * (rock.col % 2 ? -90 : 90));
}

void CastleSection::Resolve(Mawaru_Rock& rock) {
    // The note is looked up by its beat alone, so the rocks of a chord share one state.
    const PlayScreen::NoteState state = PlayScreen::TapNoteState(rock.parentBeat);
    if (state == PlayScreen::NoteState::Waiting) return;
    if (state == PlayScreen::NoteState::Missed) Flinch(*castleInner);
    if (state == PlayScreen::NoteState::Hit && SongBeat() > kNearEndBeat) ++timesHitNearEnd;
    rock.Explode();
}

int CastleSection::RocksAlive() const {
    return static_cast<int>(std::ranges::count_if(castleMeteors, [](auto rock) { return rock->alive; }));
}

void CastleSection::CastleEnd() {
    castleEnded = true;
    castlePrincess->SetAnim(kSaved);
    castleHeart->SetAlpha(1);
    // The heart rises for two beats while it fades for three, starting from the alpha set above.
    Tween(castleHeart).LocalMoveY(0.5f, Beats(2)).Relative().Ease(Ease::OutCubic).With().Alpha(0, Beats(3));
}

}  // namespace vf
