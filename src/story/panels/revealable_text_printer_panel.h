#pragma once

#include <string>
#include <vector>

#include "story/panels/revealing_panel.h"

namespace vf {

/// The dialogue box. It follows the player's text speed and auto-play settings.
class RevealableTextPrinterPanel final : public RevealingPanel {
public:
    /// The label that prints one language.
    struct LocalText {
        static void Describe(Schema<LocalText>& s);

        std::string name;
        Ref<Label> text;
    };

    static void Describe(Schema<RevealableTextPrinterPanel>& s);

    Routine RevealPrintedTextOverTimeAsync(float revealDelay, Hurry hurry) override;

private:
    Ref<Label> ChooseText() override;
    void PlaceIndicator(Object& indicator, Vec2) const override;
    /// Hides them all, and gives the locale's or else the first.
    Ref<Label> GetLocalizedText(const std::string& locale);

    std::vector<LocalText> localTexts;
};

}  // namespace vf
