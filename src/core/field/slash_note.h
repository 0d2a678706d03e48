#pragma once

#include "core/state/play_enums.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace vf {

class JudgmentDisplay;
class Label;
class SpriteRenderer;

/// A mark in the avatar's field, hit by sweeping across it in its direction on its beat. The pattern engine pools them.
class SlashNote final : public Component {
public:
    static void Describe(Schema<SlashNote>& s);

    /// Set `angle` and `fake` first.
    void Spawn();
    void SetTiming(float fBeat);
    /// These only show the outcome and end the note; `NoteJudge` does the scoring.
    void HitNote(Judgment judge);
    void Miss();
    void Deactivate();

    /// It is on the field, real, and still to be judged.
    bool AwaitsJudgment() const { return active && !hit && !missed && !fake; }

    float beat = 0, time = 0;
    float angle = 0;  ///< Of the sweep, in degrees.
    bool fake = false;
    bool active = false, fading = false, hit = false, missed = false;
    bool preplayedHitsound = false;
    Autoplay autoplayMode = Autoplay::NONE;
    /// The body, on an object of its own. Unturned, it points up.
    Ref<SpriteRenderer> renderer;

private:
    void OnWake() override;
    void OnUpdate() override;
    void YieldToBurst();
    void ShowApproach(float beatsLeft);
    void StepDespawn();

    Ref<SpriteRenderer> ring;
    Ref<Label> beatIndicator;
    Ref<JudgmentDisplay> judgmentDisplay;
    float distanceToBeatIndicator = 0.5f;
    Sprite slashSprite, autoplaySprite1, autoplaySprite2;
    Frames despawnSprites;
    float minRendererScale = 1, minRingScale = 1;
    float animationTime = 0;
};

}  // namespace vf
