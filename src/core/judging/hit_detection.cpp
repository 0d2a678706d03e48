#include <algorithm>
#include <cmath>

#include "avatar/player.h"
#include "core/field/note_field.h"
#include "core/field/slash_note.h"
#include "core/judging/note_judge.h"
#include "core/judging/sound_ahead.h"
#include "core/judging/touch_input.h"
#include "core/state/game_state.h"
#include "patterns/boss.h"
#include "patterns/verix_danmaku_base.h"
#include "platform/time/time.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

using enum Judgment;

/// A sweep passes within this squared distance of a slash note, and strays no more degrees from its direction.
constexpr float kSlashReachSquared = 0.6f, kSlashTolerance = 60;
/// In world units for each sixtieth of a second.
constexpr float kSlashSpeedThreshold = 0.1f;
/// Twelve pixels in one frame.
constexpr float kSlideSpeedThreshold = 0.2f;
/// Seconds before one finger can catch another slide of the same direction in the same column.
constexpr float kSlideCooldown = 0.1f;

float PerSixtieth(float amount) { return amount / (Time::Delta() * 60); }

bool IsSweptAcross(const SlashNote& note) {
    const Player& player = *Player::instance;
    const auto isNear = [centre = Vec2(note.Owner().Position())](Vec2 point) {
        return glm::dot(point - centre, point - centre) <= kSlashReachSquared;
    };
    const Vec2 movement = player.playerPos - player.lastPlayerPos;
    return (isNear(player.playerPos) || isNear(player.lastPlayerPos)) &&
           std::abs(std::remainder(AngleOf(movement) - note.angle, 360.f)) <= kSlashTolerance &&
           PerSixtieth(glm::length(movement)) >= kSlashSpeedThreshold;
}

bool IsSwiping(const Finger& finger, const Note& slide) {
    const float along = slide.nt == NoteType::SlideUp      ? finger.delta.y
                        : slide.nt == NoteType::SlideRight ? finger.delta.x
                                                           : -finger.delta.x;
    return finger.present && finger.inBottomArea && finger.columnTouchTimers[slide.iCol] > 0 &&
           PerSixtieth(along) >= kSlideSpeedThreshold;
}

/// Of the song times from when the finger came down or last moved to now, through which it has been where it is and
/// moving as it last moved, the nearest to `time`. A busy page hands a movement over frames after it was made.
float NearestSinceMoved(const Finger& finger, float time) {
    const float now = GameState::CurrentTime;
    return std::clamp(time, std::min(finger.movedAt, now), now);
}

int DirectionIndex(const Note& slide) { return static_cast<int>(slide.nt) - static_cast<int>(NoteType::SlideLeft); }

Note* Earliest(TurnPool<Note>& pool, int column) {
    Note* earliest = nullptr;
    for (Note& note : pool)
        if (note.bSpawned && note.iCol == column && (!earliest || note.fTime < earliest->fTime)) earliest = &note;
    return earliest;
}

}  // namespace

/// At most one in a frame.
void TouchInput::SweepSlashNotes() {
    for (const Ref<SlashNote>& note : GameState::Boss->danmaku->slashNotes) {
        if (note->AwaitsJudgment() && IsSweptAcross(*note) &&
            windows.GetOKJudgment(note->time - GameState::CurrentTime, Looseness::Loose) == OK)
            return judge->HitNote(OK, *note);
    }
}

void TouchInput::JudgePress(int column, float pressTime) {
    Note* tap = Earliest(field->Notes(NoteKind::Tap), column);
    if (!tap) return;
    const float timeLeft = tap->fTime - pressTime;
    const Judgment judgment = windows.GetNoteJudgment(timeLeft);
    if (judgment == MISS) return;

    // An early press is more likely the start of a swipe, for a slide that comes first.
    const Note* slide = Earliest(field->Notes(NoteKind::Slide), column);
    if (slide && slide->fTime < tap->fTime && judgment != S_RADIANT && timeLeft >= 0) return;

    if (const auto finger = fingers.touchColumnsPressed[column]; finger && tap->StartsChain())
        judge->holds.Bind(*finger, tap->next);

    const bool covered = tap->autoplayMode != Autoplay::NONE;
    if (judgment != MASH)
        judge->HitNote(covered ? S_RADIANT : judgment, *tap, timeLeft > 0 && tap->StartsChain(), timeLeft);
    else if (covered)
        judge->HitNote(tap->autoplayMode == Autoplay::GRACE ? SPARK : S_RADIANT, *tap);
    else
        judge->Miss(*tap);
}

/// A slide that ends a hold waits for its time, and for that hold's finger. Any other is hit at the first swipe.
/// A flick counts where the slide's window is open at any moment since the finger moved.
void TouchInput::JudgeSlide(Note& slide) {
    const bool open = windows.GetOKJudgment(slide.TimeLeft()) == OK;
    const std::optional<int> bound = judge->holds.FingerOf(slide.id);
    for (const Finger& finger : fingers.All()) {
        if (windows.GetOKJudgment(slide.fTime - NearestSinceMoved(finger, slide.fTime)) != OK) continue;
        std::optional<float>& lastCatch = columnSlideCache[slide.iCol][DirectionIndex(slide)][finger.id];
        const bool isFree = finger.beganInBottomArea && (!lastCatch || Time::Now() - *lastCatch >= kSlideCooldown);
        if (!(bound ? bound == finger.id : isFree) || !IsSwiping(finger, slide)) continue;

        if (!slide.flaggedOK) lastCatch = Time::Now();
        if (bound && slide.TimeLeft() >= 0) {
            slide.flaggedOK = true;
            break;
        }
        judge->holds.Bind(finger.id, -1);
        return judge->HitNote(OK, slide);
    }
    if (!slide.flaggedOK || !open) return;
    SoundAhead(slide.preplayedHitsound, slide.fTime);
    if (slide.TimeLeft() <= 0) judge->HitNote(OK, slide);
}

/// A finger holds a piece where the piece's window is open at any moment since it moved to where it is.
void TouchInput::JudgeHoldPiece(Note& piece) {
    const Looseness looseness = Wardrobe::Outfit().TEC() < OutfitRank::AA ? Looseness::Tight : Looseness::Loose;
    const auto isOpenAt = [&](float songTime) {
        return windows.GetOKJudgment(piece.fTime - songTime, looseness) == OK;
    };
    bool held = isOpenAt(GameState::CurrentTime);
    const std::optional<int> bound = judge->holds.FingerOf(piece.id);
    const bool due = piece.TimeLeft() <= 0;
    for (const Finger& finger : fingers.All()) {
        if (!finger.IsOn(piece.iCol) || !(bound ? bound == finger.id : finger.beganInBottomArea)) continue;
        if (!isOpenAt(NearestSinceMoved(finger, piece.fTime))) continue;
        held = piece.flaggedOK = true;
        if (due || piece.StartsChain()) judge->holds.Bind(finger.id, piece.next);
        if (due) break;
    }
    if (!piece.flaggedOK || !held) return;
    // A held piece is not struck, so its sound can be placed by the player's offset, to be heard on the beat.
    SoundAhead(piece.preplayedHitsound, piece.fTime + GameState::GlobalOffset);
    if (due) judge->HitNote(OK, piece);
}

/// A press sets it off anywhere in its window; a resting finger only as it crosses the bar.
void TouchInput::JudgeMine(Note& mine) {
    const bool pressed = fingers.touchColumnsPressed[mine.iCol] && windows.GetMineJudgment(mine.TimeLeft()) == MINE;
    const bool crossing = !mine.crossed && mine.TimeLeft() < 0;
    mine.crossed |= crossing;
    const auto restsOnIt = [&](const Finger& finger) {
        return finger.present && finger.beganInBottomArea && finger.column == mine.iCol;
    };
    if (pressed || (crossing && std::ranges::any_of(fingers.All(), restsOnIt))) judge->HitNote(MINE, mine);
}

}  // namespace vf
