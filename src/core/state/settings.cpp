/*
 * Moves the settings between the save and GameState, applies them to the audio, and checks the
 * player's offset against the logged timings. Loading and saving both go through the same two
 * lists of references, so a setting added to a list is covered in both directions.
 */
#include <cmath>
#include <tuple>

#include "core/state/game_state.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "progress/save/save_manager.h"

namespace vf {
namespace {

/// The settings at which sounds play as they were recorded.
constexpr float kFullEffectVolume = 50;
// A MusicVolume of 100 therefore gives a gain of 0.5.
constexpr float kFullMusicVolume = 200;

/// The saved records and `GameState` give their settings the same names, so one list serves both.
auto MainSettingsOf(auto&& holder) {
    // The tuple holds references, so assigning one to another copies the values member by member.
    // Those of GameState are static and outlive the temporary object passed in.
    return std::tie(holder.GlobalOffset, holder.VisualDelay, holder.AutoScrollSpeed, holder.ScrollSpeedStandard,
                    holder.ScrollSpeedBPM, holder.MusicVolume, holder.SFXVolume, holder.HitVolume);
}

auto ExtraSettingsOf(auto&& holder) {
    return std::tie(holder.TextSpeed, holder.Autoscroll, holder.ModelLite, holder.AudioBuffer, holder.GFXLite,
                    holder.DockIndicator, holder.DashRegrab, holder.LegacyBar);
}

}  // namespace

// A save from before the settings were kept leaves the settings in play as they are, until the next save adds them.
void GameState::loadSettings() {
    const Save& save = SaveManager::LoadData();
    if (!save.lacksSettings) MainSettingsOf(GameState()) = MainSettingsOf(save.settings);
    if (!save.lacksExSettings) ExtraSettingsOf(GameState()) = ExtraSettingsOf(save.exSettings);
    updateBuffer();
    Audio::SetEffectVolume(SFXGain());
    initLuaScripts();
}

void GameState::saveSettings() {
    Save& save = SaveManager::LoadData();
    MainSettingsOf(save.settings) = MainSettingsOf(GameState());
    ExtraSettingsOf(save.exSettings) = ExtraSettingsOf(GameState());
    // Cleared before the write, so that the next load takes both records from the save.
    save.lacksSettings = save.lacksExSettings = false;
    SaveManager::SaveData();
    Audio::SetEffectVolume(SFXGain());
}

void GameState::updateBuffer() {
    const int samples = AudioBuffer == 1 ? 512 : AudioBuffer == 2 ? 1024 : 256;
    if (samples != Audio::BufferSize()) Audio::SetBufferSize(samples);
}

void GameState::sanityCheckOffset() {
    float playedSum = 0;
    float defaultSum = 0;
    for (const auto& [judgment, offsets] : OffsetLog) {
        // Untimed parts say nothing about the player's timing.
        if (judgment == Judgment::OK) continue;
        for (const float offset : offsets) {
            playedSum += offset;
            // Shifts each hit to where it would have fallen under the default. At a GlobalOffset
            // of 0.05 and a default of 0.01, two hits at -0.04 sum to -0.08 as played and 0 by
            // default, so the default wins.
            defaultSum += offset + (GlobalOffset - DefaultOffset);
        }
    }
    Log::Info("Sum of offsets calculated as {}. Sum of default offsets calculated as {}.", ShortestText(playedSum),
              ShortestText(defaultSum));
    // Early and late hits cancel out in the sums. A tie, such as an empty log with both at 0,
    // keeps the player's offset.
    if (std::abs(defaultSum) >= std::abs(playedSum)) return;
    Log::Info("Falling back to default offset.");
    GlobalOffset = DefaultOffset;
    saveSettings();
}

float GameState::MusicGain() { return RoundEven(MusicVolume) / kFullMusicVolume; }
float GameState::SFXGain() { return RoundEven(SFXVolume) / kFullEffectVolume; }
float GameState::HitGain() { return RoundEven(HitVolume) / kFullEffectVolume; }

}  // namespace vf
