#pragma once

#include "core/chart/chart.h"
#include "core/state/play_enums.h"
#include "platform/scene/component.h"

namespace vf {

class ButtonGlows;
class JudgmentDisplay;
class LaneFlashFader;
class NoteBursts;
class ReceptorFlash;

/// Everything with which one column answers the player: its lane, its button, and the displays at its receptor.
class NoteColumn final : public Component {
public:
    static void Describe(Schema<NoteColumn>& s);

    /// Moves the receptor, with its displays, to the field's `x`.
    void PlaceReceptor(float x);

    /// Whether a finger is on the column in this frame.
    void SetHeld(bool held);
    /// A short press with no finger behind it.
    void PressByItself();

    void ShowJudgment(Judgment judgment);
    void ShowBurst(NoteType type);

private:
    void OnUpdate() override;
    void ShowHeld();

    Ref<Object> hitPoint, receptor;
    Ref<JudgmentDisplay> judgmentDisplay;
    Ref<ReceptorFlash> receptorFlash;
    Ref<NoteBursts> bursts;
    Ref<LaneFlashFader> lane;
    Ref<ButtonGlows> button;

    bool fingerHeld = false;
    float selfHeldSeconds = 0;
};

}  // namespace vf
