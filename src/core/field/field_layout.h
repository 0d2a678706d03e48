#pragma once

#include "core/field/field_mods.h"
#include "platform/base/math.h"

namespace vf {

/// Where everything on the note field is at one moment. Field coordinates start between the two middle receptors.
struct FieldLayout {
    /// The scale of the whole field, and the distance between columns before it.
    static constexpr float colScale = 1.1f, colSpacing = 1.2f;

    /// The middle of a column that no modifier bends.
    static float ColumnX(int column);

    float GetXPosition(float noteBeat, int column) const;
    float GetYPosition(float noteBeat) const;
    Vec2 PositionOf(float noteBeat, int column) const {
        return {GetXPosition(noteBeat, column), GetYPosition(noteBeat)};
    }
    /// In degrees, for the notes that may turn.
    float GetRotation(float noteBeat) const;
    /// What the modifiers leave of the alpha at height `y`.
    float AlphaAt(float y) const;

    FieldMods mods;
    float speedMod = 2;  ///< Units that the field scrolls in a beat, before `colScale`.
    float beat = 0;      ///< The one that is at the receptors.

private:
    float ScrollDistance(float noteBeat) const { return (noteBeat - beat) * speedMod; }
};

}  // namespace vf
