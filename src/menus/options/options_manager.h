#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "menus/options/calibration.h"
#include "menus/options/held_value.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace vf {

class AudioSource;
class Image;
class Label;

/// The options panel of a menu scene (the template menus/options). It edits the settings in `GameState`, and stores
/// them when it closes.
class OptionsManager final : public Component {
public:
    static void Describe(Schema<OptionsManager>& s);

    void ToggleOptions();
    bool IsOpen() const { return optionsScreen->IsActive(); }
    /// 0 game, 1 story, 2 advanced.
    void selectTab(int newTab);

    /// A press takes `change` steps at once, and repeats them until the release.
    void Press(HeldValue value, float change);
    void Release(HeldValue value);
    void releaseAll();

    void ToggleRateSetting();
    void ToggleModelLite();
    void ToggleGFXLite();
    void ToggleDockIndicator();
    void ToggleDashRegrab();
    void ToggleLegacyBar();
    void SetTextSpeed(int speed);
    void SetAutoscroll(int speed);
    void SetAudioBuffer(int size);

    // The cloud pane (options_cloud.cpp)
    void CloudSave();
    void CloudLoad();
    void CloudUndo();
    void SignInApple();

    // Deleting this device's data (options_deletion.cpp)
    void DeleteInit();
    void DeletePressed();
    void DeleteReleased();

    void bigTick();

    Ref<Object> optionsScreen;
    /// Screens silence their music while it is `active`.
    Ref<Calibration> calibration;

private:
    struct Stepper {
        Ref<Label> label;
        /// The steps of the button that is held, or 0.
        float changing = 0;
    };

    struct Tab {
        static void Describe(Schema<Tab>& s);

        Ref<Object> pane;
        Ref<Image> button;
    };

    struct Choices {
        Ref<Object> standard, automatic;
        Ref<Object> avatarPerformance, avatarQuality;
        Ref<Object> textSlow, textNormal, textFast;
        Ref<Object> autoscrollOff, autoscrollSlow, autoscrollFast;
        Ref<Object> bufferSpeed, bufferNormal, bufferCompat;
        Ref<Object> gfxLite, gfxNormal;
        Ref<Object> dockIndicatorOn, dockIndicatorOff;
        Ref<Object> regrabOn, regrabOff;
        Ref<Object> burstBarMovement, burstBarNotes;
    };

    void OnStart() override;
    void OnUpdate() override;

    template <HeldValue kValue>
    void PressOn(float change) {
        Press(kValue, change);
    }
    template <HeldValue kValue>
    void ReleaseOf() {
        Release(kValue);
    }

    Stepper& StepperOf(HeldValue value) { return steppers[static_cast<int>(value)]; }
    void Modify(HeldValue value, float change);
    void Flip(bool& setting);
    void updateVisuals();
    void smallTick();

    /// Blocks the screen until the operation's callback has run, or the operation has broken down.
    Routine Attend(Task<bool> operation, std::string_view failureKey);
    void CloudSaveCallback(bool success);
    void CloudLoadCallback(const std::optional<std::string>& data);
    void SignInCallback(bool success);
    void OfferUndo(bool offered);

    void UpdateDeletion();
    Routine DeleteAndLeave();

    Ref<AudioSource> sfx;
    AudioClip bigTickSFX, smallTickSFX;
    float lastTick = 0;

    std::array<Stepper, std::size(kHeldValues)> steppers;
    /// Of the last press on any of them.
    float optionsPressedTime = 0;
    Choices choices;

    std::array<Tab, 3> tabs;
    Sprite tabActive, tabInactive;
    int optionsTab = -1;

    Ref<Label> cloudDebugText;
    /// Covers the screen while an operation runs.
    Ref<Object> blocker;
    Ref<Object> cloudSaveButton, cloudCompleteButton, cloudLoadButton, cloudUndoButton, appleSignInButton;
    /// The second takes the first one's place, and has to be held.
    Ref<Object> appleDeleteButton, appleDeleteButton2;
    Ref<Image> deleteProgress;
    /// -1 while it is not held.
    float deletePressedTime = -1;
};

}  // namespace vf
