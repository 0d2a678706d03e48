#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace vf {

class Image;
class Spinny;
class TitleCard;

/// The four panels that close over one scene and open on the next; every scene has its own. While they are closed, or
/// moving, `GameState::GatesClosed` is set. Screens change scene through `SceneChange`.
class TransitionGates final : public Component {
public:
    /// Seconds from the start of a closing until the scene is hidden.
    static constexpr float transitionTime = 0.5f;

    /// How far from the centre the panels stand when open, on one shape of screen.
    struct Aspect {
        const char* name;
        float height, width;
    };
    static Aspect AspectOf(Vec2 screenSize);

    static void Describe(Schema<TransitionGates>& s);

    /// Over the current song's title card, or else the logo.
    void CloseTheGates(bool showTitle);

private:
    /// Other components may close the gates, or ask for the wardrobe, as they start.
    int Order() const override { return -500; }
    void OnWake() override;
    void OnStart() override;

    Aspect CurrentAspect() const;
    void StandClosed();
    Routine Open();
    void SlidePanels(bool closing);
    void FadeLogo(bool showing);
    Routine FadeSpinnerIn();
    Routine FadeSpinnerOut();

    bool scaleToScreen = false;
    Ref<Image> veil, topGate, bottomGate, leftGate, rightGate, logo;
    Ref<Spinny> spinny;
    Ref<TitleCard> titleCard;
    AudioClip gateSFX;
    Color gateFade{1, 1, 1, 0.9f};  ///< Of the side panels while they are closed.
    RoutineHandle movement;
};

}  // namespace vf
