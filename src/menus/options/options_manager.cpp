/*
 * Runs the options panel, whose settings live in GameState. Press takes a step at once and notes
 * the time, OnUpdate repeats it while the panel is open, and Release rounds the setting and stops.
 * Toggles and choices write their setting and then call updateVisuals, which redraws everything
 * from GameState, while a step redraws its own label. Settings are stored when the panel closes.
 */
#include "menus/options/options_manager.h"

#include "core/state/game_state.h"
#include "menus/options/choice.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/text/label.h"
#include "platform/time/time.h"
#include "platform/ui/hold_repeat.h"
#include "platform/ui/image.h"

namespace vf {

void OptionsManager::OnStart() {
    // Runs while optionsTab is still -1, so the first tab is set up without a sound.
    selectTab(0);
    optionsScreen->SetActive(false);
}

void OptionsManager::OnUpdate() {
    if (IsOpen()) {
        // Scaled by the frame's length: a rate of 20 over 0.016 seconds is 0.32 of the button's
        // step.
        const float steps = RepeatRate(Time::Now() - optionsPressedTime) * Time::Delta();
        // Settings that are not held have a change of 0, which StepSetting turns away at once.
        for (const HeldValue value : kHeldValues) Modify(value, steps * StepperOf(value).changing);
        UpdateDeletion();
    }
    // Also runs while the panel is closed. The comparison spares the label from being set each
    // frame.
    if (cloudDebugText->Text() != GameState::debugMessage) cloudDebugText->SetText(GameState::debugMessage);
}

void OptionsManager::ToggleOptions() {
    if (!GameState::assetsLoaded) return;
    optionsScreen->SetActive(!IsOpen());
    DeleteReleased();
    // Comes before saving, so that the stored values are rounded and no stepper is still running
    // when the panel opens again.
    releaseAll();
    updateVisuals();
    if (!IsOpen()) GameState::saveSettings();
}

void OptionsManager::selectTab(int newTab) {
    // Pressing the tab that is already open still ticks, but changes nothing else.
    if (optionsTab != -1) bigTick();
    if (newTab == optionsTab) return;
    optionsTab = newTab;
    for (int index = 0; const Tab& tab : tabs) {
        const bool selected = index++ == optionsTab;
        tab.pane->SetActive(selected);
        tab.button->sprite = selected ? tabActive : tabInactive;
    }
    // Hiding a pane can take a held button away before its release arrives.
    releaseAll();
    updateVisuals();
}

void OptionsManager::Press(HeldValue value, float change) {
    Modify(value, change);
    StepperOf(value).changing = change;
    // Shared by all steppers, so a second press also starts the repeat of the first one afresh.
    optionsPressedTime = Time::Now();
}

void OptionsManager::Release(HeldValue value) {
    RoundSetting(value);
    StepperOf(value).changing = 0;
}

void OptionsManager::releaseAll() {
    for (const HeldValue value : kHeldValues) Release(value);
}

void OptionsManager::Modify(HeldValue value, float change) {
    // At a limit nothing moves, so there is no tick either.
    if (!StepSetting(value, change)) return;
    StepperOf(value).label->SetText(SettingText(value));
    if (value == HeldValue::SFX) Audio::SetEffectVolume(GameState::SFXGain());
    smallTick();
}

// This also changes which setting the scroll rate stands for, so its label has to be redrawn, as
// Flip does.
void OptionsManager::ToggleRateSetting() { Flip(GameState::AutoScrollSpeed); }
void OptionsManager::ToggleModelLite() { Flip(GameState::ModelLite); }
void OptionsManager::ToggleGFXLite() { Flip(GameState::GFXLite); }
void OptionsManager::ToggleDockIndicator() { Flip(GameState::DockIndicator); }
void OptionsManager::ToggleDashRegrab() { Flip(GameState::DashRegrab); }
void OptionsManager::ToggleLegacyBar() { Flip(GameState::LegacyBar); }

void OptionsManager::Flip(bool& setting) {
    setting = !setting;
    updateVisuals();
}

void OptionsManager::SetTextSpeed(int speed) {
    GameState::TextSpeed = speed;
    updateVisuals();
}

void OptionsManager::SetAutoscroll(int speed) {
    GameState::Autoscroll = speed;
    updateVisuals();
}

void OptionsManager::SetAudioBuffer(int size) {
    GameState::AudioBuffer = size;
    GameState::updateBuffer();
    updateVisuals();
}

void OptionsManager::updateVisuals() {
    const Choices& c = choices;
    // The order in each list is the meaning of the value: the first is false or 0, the second true
    // or 1. A TextSpeed of 2 marks textFast.
    ShowChoice({c.standard, c.automatic}, GameState::AutoScrollSpeed);
    ShowChoice({c.avatarQuality, c.avatarPerformance}, GameState::ModelLite);
    ShowChoice({c.textSlow, c.textNormal, c.textFast}, GameState::TextSpeed);
    ShowChoice({c.autoscrollOff, c.autoscrollSlow, c.autoscrollFast}, GameState::Autoscroll);
    ShowChoice({c.bufferSpeed, c.bufferNormal, c.bufferCompat}, GameState::AudioBuffer);
    ShowChoice({c.gfxNormal, c.gfxLite}, GameState::GFXLite);
    ShowChoice({c.dockIndicatorOff, c.dockIndicatorOn}, GameState::DockIndicator);
    ShowChoice({c.regrabOff, c.regrabOn}, GameState::DashRegrab);
    ShowChoice({c.burstBarNotes, c.burstBarMovement}, GameState::LegacyBar);
    for (const HeldValue value : kHeldValues) StepperOf(value).label->SetText(SettingText(value));
}

void OptionsManager::smallTick() {
    constexpr float kShortestGap = 0.15f, kFullVolumeGap = 0.2f, kHurriedGain = 0.8f;
    const float gap = Time::Now() - lastTick;
    // A skipped tick leaves lastTick alone, so fast steps still tick once the gap has passed. A
    // gap of 0.17 seconds sounds at 0.8 of the volume.
    if (gap < kShortestGap) return;
    lastTick = Time::Now();
    sfx->PlayOneShot(smallTickSFX, GameState::SFXGain() * (gap < kFullVolumeGap ? kHurriedGain : 1));
}

void OptionsManager::bigTick() { sfx->PlayOneShot(bigTickSFX, GameState::SFXGain()); }

}  // namespace vf
