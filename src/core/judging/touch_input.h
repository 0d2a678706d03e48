#pragma once

#include <array>
#include <optional>

#include "core/judging/fingers.h"
#include "core/judging/press_clock.h"
#include "core/judging/timing_windows.h"
#include "platform/scene/component.h"

namespace vf {

class Camera;
class DeskFingers;
class HoldTrails;
class NoteField;
class NoteJudge;
struct Note;

/// The input step of the play scene: follows the fingers, keeps holds with the fingers that hold them, and finds which
/// notes they and the avatar hit.
class TouchInput final : public Component {
public:
    static void Describe(Schema<TouchInput>& s);

    /// Forgets every finger and hold.
    void Reset();
    /// Once a frame, paused or not.
    void UpdateInput();

    const std::array<bool, kColumnCount>& ColumnsHeld() const { return fingers.touchColumnsHeld; }

    /// Seconds for which a hold waits for a finger to come back.
    float touchIDLeniencyLimit = 0.05f;

private:
    /// The game time at which each finger last caught a slide, by column and direction.
    using SlideCache = std::array<std::array<std::array<std::optional<float>, Input::kMaxFingers>, 3>, kColumnCount>;

    void OnWake() override;

    // Holds (touch_input.cpp)
    void KeepUpHolds();
    void HandOverHold();
    void LetGo(int finger);
    void PlayColumn(int column);

    // The judging passes (hit_detection.cpp)
    void SweepSlashNotes();
    /// `pressTime` is the song time at which the column was pressed.
    void JudgePress(int column, float pressTime);
    void JudgeSlide(Note& slide);
    void JudgeHoldPiece(Note& piece);
    void JudgeMine(Note& mine);

    Ref<Camera> camera;
    Ref<NoteField> field;
    Ref<NoteJudge> judge;
    Ref<HoldTrails> trails;
    Ref<DeskFingers> desk;

    Fingers fingers;
    PressClock pressClock;
    SlideCache columnSlideCache;
    TimingWindows windows;
};

}  // namespace vf
