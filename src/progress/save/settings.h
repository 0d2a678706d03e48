#pragma once

#include "platform/reflect/codec.h"

namespace vf {

/// Timing and sound options as they are saved. The game reads the statics of the same names in `GameState`.
struct Settings {
    static void Describe(Schema<Settings>& s);

    float GlobalOffset = -0.05f;
    float VisualDelay = 0;
    bool AutoScrollSpeed = false;
    float ScrollSpeedStandard = 1;
    float ScrollSpeedBPM = 120;
    float MusicVolume = 50;
    float SFXVolume = 50;
    float HitVolume = 50;
};

/// The remaining options, likewise.
struct EXSettings {
    static void Describe(Schema<EXSettings>& s);

    int TextSpeed = 1;
    int Autoscroll = 0;
    bool ModelLite = true;
    int AudioBuffer = 1;
    bool GFXLite = false;
    bool DockIndicator = true;
    bool DashRegrab = true;
    bool LegacyBar = false;
};

}  // namespace vf
