#pragma once

#include <optional>

#include "core/judging/hold_bindings.h"
#include "core/state/play_enums.h"
#include "platform/scene/component.h"

namespace vf {

class GameManager;
class HoldTrails;
class NoteField;
class Quiz;
class SlashNote;
struct Note;
struct TimingWindows;

/// Settles notes: turns a hit or a miss into score, quiz answers and feedback, and deals with those that nobody
/// touches.
class NoteJudge final : public Component {
public:
    static void Describe(Schema<NoteJudge>& s);

    /// Also takes the note out of play; as a `zombie` it stays in sight until its beat. `timeLeft`, the seconds by
    /// which the hit came early, is the note's as of this frame unless a press gives its own.
    void HitNote(Judgment judge, Note& note, bool zombie = false, std::optional<float> timeLeft = {});
    /// A burst or an ability may yet make a hit of it.
    void Miss(Note& note);
    /// These do nothing to a slash note that is fake or has been judged.
    void HitNote(Judgment judge, SlashNote& note);
    void Miss(SlashNote& note);

    /// Once a frame: bursts and autoplay hit their notes, and late ones are missed. (untouched_notes.cpp)
    void SettleUntouched();

    bool autoplay = false;  ///< Notes hit themselves.
    HoldBindings holds;

private:
    void ScoreHit(Judgment judge, const Note& note, float timeLeft);
    void ShowHit(const Note& note);

    /// `stillOnItsWay`: song seconds by which a press that came in time may yet reach the game.
    void SettleUntouched(Note& note, const TimingWindows& windows, float stillOnItsWay);
    void SettleLate(Note& note);
    void SettleUntouched(SlashNote& note, const TimingWindows& windows);

    Ref<GameManager> gm;
    Ref<NoteField> field;
    Ref<HoldTrails> trails;
    Ref<Quiz> quiz;
};

}  // namespace vf
