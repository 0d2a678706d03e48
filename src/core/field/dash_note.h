#pragma once

#include "core/state/play_enums.h"
#include "platform/scene/component.h"

namespace vf {

class JudgmentDisplay;
class Label;
class SpriteAnimator;
class SpriteRenderer;

/// A cue in the avatar's field that counts down to the beat on which to dash home. Play never judges it.
class DashNote final : public Component {
public:
    static void Describe(Schema<DashNote>& s);

    void Spawn();
    void SetTiming(float fBeat);
    /// These show an outcome and end the note, but score nothing.
    void HitNote(Judgment judge);
    void Miss();
    /// Ends the note half a beat from now. Its closing animation calls this.
    void Deactivate();

    float beat = 0, time = 0;
    bool active = false, fading = false, hit = false, missed = false;

private:
    void OnWake() override;
    void OnUpdate() override;
    void Show(bool shown);

    Ref<SpriteRenderer> renderer;
    /// Its clip "wait" loops until the beat, and "go" plays once from there.
    Ref<SpriteAnimator> animator;
    Ref<Label> beatIndicator;
    Ref<JudgmentDisplay> judgmentDisplay;
    bool due = false;
    float secondsLeft = 0;
};

}  // namespace vf
