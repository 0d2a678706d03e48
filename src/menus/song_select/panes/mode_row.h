#pragma once

#include <string>
#include <vector>

#include "platform/locale/locale.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace vf {

class Image;
class Label;

/// The play modes: their buttons and the angel's, or in a crown event, where every play is a challenge, its header.
class ModeRow final : public Component {
public:
    static void Describe(Schema<ModeRow>& s);

    /// Sets the mode that the screen opens with.
    void Open();
    /// Sets and remembers a mode. Choosing angel mode again turns it off.
    static void Choose(const std::string& mode);
    /// Also ends angel mode where it is not offered.
    void Refresh();

    /// Explains angel mode.
    Ref<Object> angelPopup;

private:
    Ref<Object> modeButtons, eventHeader;
    Ref<Label> eventHeaderText;
    std::vector<LocalizedString> eventHeaders;

    /// The three buttons' highlights.
    Ref<Image> standardButton, practiceButton, challengeButton;
    Ref<Image> angelButton;
    Ref<Object> angelHelpButton;
    Sprite angelButtonOn, angelButtonOff;
};

}  // namespace vf
