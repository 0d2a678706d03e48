/*
 * Checks where the field modifiers put a note, how they turn it and how opaque they leave it. Each
 * case builds a FieldLayout from its modifiers and queries it directly, with no scene.
 */
#include "core/field/field_layout.h"

#include <gtest/gtest.h>

namespace vf {
namespace {

TEST(FieldLayout, ModifiersMoveANote) {
    // The note is in column 1, a beat and a half ahead: 3 units of scroll. Positions are before the field's scale.
    const struct {
        FieldMods mods;
        float beat;
        Vec2 position;
    } cases[] = {
        {{}, 0, {-0.6f, 3}},
        {{.modBrakeVal = 1}, 0, {-0.6f, 1.5f}},
        {{.modBrakeVal = 9}, 0, {-0.6f, 0}},
        {{.modDrunkVal = 1}, 0, {-0.51533f, 3}},
        {{.modXModeVal = 2}, 0, {-1.6f, 3}},
        {{.modWaveVal = 1}, 0, {-0.6f, 3.05645f}},
        {{.modWaveVal = 1, .modWavePeriod = 3, .modWaveOffset = 0.01f}, 0, {-0.6f, 3.17195f}},
        {{.modBeatVal = 1}, 2, {-1.16637f, 3}},
        {{.modBeatVal = 1}, -1, {-0.03363f, 3}},
        {{.modBeatVal = 1}, 2.5f, {-0.6f, 3}},
    };
    // The loop variable must stay a reference, since its address gives the case index in the
    // messages.
    for (const auto& c : cases) {
        const Vec2 position = FieldLayout{c.mods, 2, c.beat}.PositionOf(c.beat + 1.5f, 1) / FieldLayout::colScale;
        EXPECT_NEAR(position.x, c.position.x, 1e-4) << &c - cases;
        EXPECT_NEAR(position.y, c.position.y, 1e-4) << &c - cases;
    }
}

TEST(FieldLayout, ModifiersTurnAndFadeANote) {
    const FieldLayout layout{{.modDizzyVal = 100, .modConfusionVal = 5, .modVanishVal = 0.5f, .modAlphaVal = 0.8f}};
    // 4 * 100 + 5 = 405 wraps to 45; below, -100 + 5 = -95 wraps to 265, so results stay positive.
    EXPECT_FLOAT_EQ(layout.GetRotation(4), 45);
    EXPECT_FLOAT_EQ(layout.GetRotation(-1), 265);
    // Vanish scales the base alpha: 0.8 * 0.5 = 0.4 near, halfway back at 4.3, and the full 0.8 by
    // 6.
    EXPECT_FLOAT_EQ(layout.AlphaAt(1), 0.4f);
    EXPECT_FLOAT_EQ(layout.AlphaAt(4.3f), 0.6f);
    EXPECT_FLOAT_EQ(layout.AlphaAt(6), 0.8f);
}

}  // namespace
}  // namespace vf
