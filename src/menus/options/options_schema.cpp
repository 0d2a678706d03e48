/*
 * Describes OptionsManager to the scene system by binding text names to its members. The compiler
 * does not check these names, so a member can be renamed freely, but a changed name has to be
 * changed wherever it is used as well. Steppers and choices sit in nested structs, and two local
 * helpers give their parts flat names on the panel itself. The operations at the end are the calls
 * that can be made by name.
 */
#include <string>
#include <utility>

#include "menus/options/options_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"

namespace vf {

// Describes one element of the `tabs` array, whose parts have no names on the panel itself.
void OptionsManager::Tab::Describe(Schema<Tab>& s) {
    s.Field("pane", &Tab::pane);
    s.Field("button", &Tab::button);
}

void OptionsManager::Describe(Schema<OptionsManager>& s) {
    using Self = OptionsManager;
    s.Field("sfx", &Self::sfx);
    s.Field("bigTickSFX", &Self::bigTickSFX);
    s.Field("smallTickSFX", &Self::smallTickSFX);
    s.Field("optionsScreen", &Self::optionsScreen);
    s.Field("calibration", &Self::calibration);
    // The order counts: selectTab uses its argument as the index here, from 0 to 2.
    s.Field("tabs", &Self::tabs);
    s.Field("tabActive", &Self::tabActive);
    s.Field("tabInactive", &Self::tabInactive);
    // The default of -1 means that nothing is held. A value of 0 or more would set the deletion
    // running as soon as the panel is open.
    s.Field("deletePressedTime", &Self::deletePressedTime);
    // OnStart relies on the default of -1. Were this 0, its selectTab(0) would return early and
    // leave the panes and tab sprites as they were.
    s.Field("optionsTab", &Self::optionsTab);
    s.Field("cloudDebugText", &Self::cloudDebugText);
    s.Field("blocker", &Self::blocker);
    s.Field("cloudSaveButton", &Self::cloudSaveButton);
    s.Field("cloudCompleteButton", &Self::cloudCompleteButton);
    s.Field("cloudLoadButton", &Self::cloudLoadButton);
    s.Field("cloudUndoButton", &Self::cloudUndoButton);
    s.Field("appleSignInButton", &Self::appleSignInButton);
    s.Field("appleDeleteButton", &Self::appleDeleteButton);
    s.Field("appleDeleteButton2", &Self::appleDeleteButton2);
    s.Field("deleteProgress", &Self::deleteProgress);

    // Registers the label and the running change of one stepper. The inner lambdas copy `value`,
    // because they can be called after Describe has returned, when a reference to it would dangle.
    const auto stepper = [&](std::string labelName, std::string rateName, HeldValue value) {
        // With a getter alone the change can be read by name; setting it is left to Press and
        // Release.
        s.Property(std::move(rateName), [value](Self& self) { return self.StepperOf(value).changing; });
        s.Property(
            std::move(labelName), [value](Self& self) { return self.StepperOf(value).label; },
            [value](Self& self, Ref<Label> label) { self.StepperOf(value).label = label; });
    };
    // The HeldValue picks the slot in `steppers`, so each has to be paired with its own names.
    stepper("optionsOffset", "offsetChanging", HeldValue::Offset);
    stepper("optionsScrollRate", "scrollRateChanging", HeldValue::ScrollRate);
    stepper("optionsMusic", "musicChanging", HeldValue::Music);
    stepper("optionsSFX", "SFXChanging", HeldValue::SFX);
    stepper("optionsHitsound", "HitsoundChanging", HeldValue::Hitsound);

    // A member pointer rather than a reference, since there is no panel yet while the class is
    // being described. The field is reached in two steps, first `choices` and then the member.
    const auto choice = [&](std::string name, Ref<Object> Choices::*member) { s.Field(name, &Self::choices, member); };
    choice("optionsStandard", &Choices::standard);
    choice("optionsAutomatic", &Choices::automatic);
    // The order of these lines has no effect on which choice is marked. updateVisuals has its own,
    // and there quality comes first because it stands for ModelLite being false.
    choice("optionsAvatarPerformance", &Choices::avatarPerformance);
    choice("optionsAvatarQuality", &Choices::avatarQuality);
    choice("optionsTextSlow", &Choices::textSlow);
    choice("optionsTextNormal", &Choices::textNormal);
    choice("optionsTextFast", &Choices::textFast);
    choice("optionsAutoscrollOff", &Choices::autoscrollOff);
    choice("optionsAutoscrollSlow", &Choices::autoscrollSlow);
    choice("optionsAutoscrollFast", &Choices::autoscrollFast);
    // These three names differ from their members: AB here is `buffer` there.
    choice("optionsABSpeed", &Choices::bufferSpeed);
    choice("optionsABNormal", &Choices::bufferNormal);
    choice("optionsABCompat", &Choices::bufferCompat);
    choice("optionsGFXLite", &Choices::gfxLite);
    choice("optionsGFXNormal", &Choices::gfxNormal);
    choice("optionsDockIndicatorOn", &Choices::dockIndicatorOn);
    choice("optionsDockIndicatorOff", &Choices::dockIndicatorOff);
    choice("optionsRegrabOn", &Choices::regrabOn);
    choice("optionsRegrabOff", &Choices::regrabOff);
    choice("optionsBurstBarMovement", &Choices::burstBarMovement);
    choice("optionsBurstBarNotes", &Choices::burstBarNotes);

    s.Operation("ToggleOptions", &Self::ToggleOptions);
    s.Operation("selectTab", &Self::selectTab);
    // The template argument fixes the setting, so that the caller gives just the signed number of
    // steps, where Press needs both.
    s.Operation("offsetPressed", &Self::PressOn<HeldValue::Offset>);
    s.Operation("scrollRatePressed", &Self::PressOn<HeldValue::ScrollRate>);
    s.Operation("musicPressed", &Self::PressOn<HeldValue::Music>);
    s.Operation("SFXPressed", &Self::PressOn<HeldValue::SFX>);
    s.Operation("HitsoundPressed", &Self::PressOn<HeldValue::Hitsound>);
    // Each press needs its release. Without it the stepper runs on until releaseAll, which a
    // change of tab or ToggleOptions also calls.
    s.Operation("offsetReleased", &Self::ReleaseOf<HeldValue::Offset>);
    s.Operation("scrollRateReleased", &Self::ReleaseOf<HeldValue::ScrollRate>);
    s.Operation("musicReleased", &Self::ReleaseOf<HeldValue::Music>);
    s.Operation("SFXReleased", &Self::ReleaseOf<HeldValue::SFX>);
    s.Operation("HitsoundReleased", &Self::ReleaseOf<HeldValue::Hitsound>);
    s.Operation("releaseAll", &Self::releaseAll);
    // A toggle flips whatever is set, so pressing the choice already taken would undo it.
    // ShowChoice prevents that by making the taken button impossible to press.
    s.Operation("ToggleRateSetting", &Self::ToggleRateSetting);
    s.Operation("ToggleModelLite", &Self::ToggleModelLite);
    s.Operation("ToggleGFXLite", &Self::ToggleGFXLite);
    s.Operation("ToggleDockIndicator", &Self::ToggleDockIndicator);
    s.Operation("ToggleDashRegrab", &Self::ToggleDashRegrab);
    s.Operation("ToggleLegacyBar", &Self::ToggleLegacyBar);
    // The three setters take the position of the choice in its row, 0 to 2. Another number is
    // stored as it is and leaves no choice marked.
    s.Operation("SetTextSpeed", &Self::SetTextSpeed);
    s.Operation("SetAutoscroll", &Self::SetAutoscroll);
    s.Operation("SetAudioBuffer", &Self::SetAudioBuffer);
    s.Operation("CloudSave", &Self::CloudSave);
    s.Operation("CloudLoad", &Self::CloudLoad);
    s.Operation("CloudUndo", &Self::CloudUndo);
    s.Operation("SignInApple", &Self::SignInApple);
    // Private in the class, but open to callers by name through this entry. Each of the three
    // callbacks takes the blocker down, whatever its argument.
    s.Operation("CloudSaveCallback", &Self::CloudSaveCallback);
    s.Operation("CloudLoadCallback", &Self::CloudLoadCallback);
    s.Operation("SignInCallback", &Self::SignInCallback);
    // Shows the button to be held, so it comes before the other two. DeleteConfirmation calls
    // those directly.
    s.Operation("DeleteInit", &Self::DeleteInit);
    s.Operation("DeletePressed", &Self::DeletePressed);
    s.Operation("DeleteReleased", &Self::DeleteReleased);
    s.Operation("bigTick", &Self::bigTick);
}

}  // namespace vf
