#pragma once

#include <string>

#include "platform/base/math.h"

namespace vf {

/// The system's side of typing into a field: the desktop's input method, or in a phone's browser an editable element
/// of the page, which is what opens the on-screen keyboard. Its typing arrives as the desktop's does, as typed text.
class TextEntry {
public:
    /// Stands in typed text where the page's element lost a character: its keyboard's erasing, or a word that its
    /// input method wrote over.
    static constexpr char32_t kErase = U'\b';

    /// While on, keys produce text, through the system's input method if there is one.
    static void Start();
    static void Stop();

    /// A field that a touch would reach, in canvas pixels, this frame. A phone's browser opens its keyboard only inside
    /// the touch's own handler, before the game has seen the touch, so the page has to know beforehand.
    static void Offer(const Rect& area);
    /// The text of the field being edited, after this frame's typing, for the page's element to hold as well.
    static void Show(const std::string& text);
    /// Whether the player has closed the system's keyboard since this was last asked.
    static bool TakeClosed();
};

}  // namespace vf
