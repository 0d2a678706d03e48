#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/novel/ui/novel_ui.h"

namespace vf {

struct Speaker;

/// What the script player needs of a panel that prints its texts.
class PrinterPanel : public NovelUI {
public:
    /// The looks that the player asks for, for a spoken line and for any other text.
    static constexpr std::string_view DefaultAppearanceName = "Default";
    static constexpr std::string_view kNarrationAppearance = "Narration";

    /// Tells whether the reader wants the rest of the text at once.
    using Hurry = std::function<bool()>;

    /// Texts and names are plain: they may hold what the player has typed.
    virtual void SetPrintedText(const std::string& text) = 0;
    virtual void SetAuthorNameText(const std::string& name) = 0;
    /// An empty id and null for a text without an author.
    virtual void OnAuthorChanged(const std::string& authorId, const Speaker* authorMeta) = 0;
    virtual void SetActiveAppearance(std::string_view appearance) = 0;

    virtual int GlyphCount() const = 0;
    /// From 0 to 1.
    virtual void SetRevealProgress(float value) = 0;
    /// `revealDelay` is in seconds for each glyph. The player stops the routine to end a reveal at once.
    virtual Routine RevealPrintedTextOverTimeAsync(float revealDelay, Hurry hurry) = 0;
    virtual void SetWaitForInputIndicatorVisible(bool isVisible) = 0;
};

}  // namespace vf
