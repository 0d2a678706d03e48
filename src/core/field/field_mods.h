#pragma once

#include <string_view>

namespace vf {

/// The values that bend the note field, at rest. Distances are measured up from the receptors.
struct FieldMods {
    float modBrakeVal = 0;      ///< Notes slow down as they approach.
    float modBeatVal = 0;       ///< The columns jolt sideways on every beat.
    float modDrunkVal = 0;      ///< Notes sway sideways on their way down.
    float modXModeVal = 0;      ///< Odd and even columns cross.
    float modDizzyVal = 0;      ///< Degrees that a tap or mine turns in a beat.
    float modConfusionVal = 0;  ///< Degrees that it is turned throughout.
    float modWaveVal = 0;       ///< Notes speed up and slow down by turns.
    float modWavePeriod = 1;
    float modWaveOffset = 0;
    float modVanishVal = 0;  ///< Notes fade out over a band of the field.
    float modVanishStart = 3.3f;
    float modVanishAreaSize = 2;
    float modAlphaVal = 1;
    float modSlashNoteAlphaVal = 1;
    float modZoomVal = 1;
};

/// One of those values, with the name by which pattern scripts know it and the name of its described field.
struct NamedFieldMod {
    std::string_view name, field;
    float FieldMods::*value;
};

inline constexpr NamedFieldMod kFieldMods[] = {
    {"brake", "modBrakeVal", &FieldMods::modBrakeVal},
    {"beat", "modBeatVal", &FieldMods::modBeatVal},
    {"drunk", "modDrunkVal", &FieldMods::modDrunkVal},
    {"xmode", "modXModeVal", &FieldMods::modXModeVal},
    {"dizzy", "modDizzyVal", &FieldMods::modDizzyVal},
    {"confusion", "modConfusionVal", &FieldMods::modConfusionVal},
    {"wave", "modWaveVal", &FieldMods::modWaveVal},
    {"waveperiod", "modWavePeriod", &FieldMods::modWavePeriod},
    {"waveoffset", "modWaveOffset", &FieldMods::modWaveOffset},
    {"vanish", "modVanishVal", &FieldMods::modVanishVal},
    {"vanishstart", "modVanishStart", &FieldMods::modVanishStart},
    {"vanishareasize", "modVanishAreaSize", &FieldMods::modVanishAreaSize},
    {"alpha", "modAlphaVal", &FieldMods::modAlphaVal},
    {"slashalpha", "modSlashNoteAlphaVal", &FieldMods::modSlashNoteAlphaVal},
    {"zoom", "modZoomVal", &FieldMods::modZoomVal},
};

}  // namespace vf
