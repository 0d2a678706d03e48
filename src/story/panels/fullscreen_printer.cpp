/*
 * Prints into a label among its children and sets the indicator at a small distance from the last
 * glyph, which depends on the story's language.
 */
#include "story/panels/fullscreen_printer.h"

#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "story/story_mode.h"

namespace vf {
namespace {

/// World units.
constexpr Vec2 kIndicatorOffset{0.3f, 0.23f};
constexpr Vec2 kJapaneseIndicatorOffset{0.2f, 0.11f};

}  // namespace

void FullscreenPrinter::Describe(Schema<FullscreenPrinter>& s) { s.Base<RevealingPanel>(); }

Ref<Label> FullscreenPrinter::ChooseText() { return Owner().GetInChildren<Label>(); }

void FullscreenPrinter::PlaceIndicator(Object& indicator, Vec2 lastGlyph) const {
    // In English, a last glyph at (1, 2) puts the indicator at (1.3, 2.23).
    indicator.SetPosition(lastGlyph + (IsStoryInJapanese() ? kJapaneseIndicatorOffset : kIndicatorOffset));
}

}  // namespace vf
