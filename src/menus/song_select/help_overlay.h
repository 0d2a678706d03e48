#pragma once

#include <map>

#include "menus/song_select/help_topics.h"
#include "platform/locale/locale.h"
#include "platform/scene/component.h"

namespace vf {

/// Help mode, in which the song select's controls explain themselves instead of acting, and the bubble that they use.
class HelpOverlay final : public Component {
public:
    static constexpr int kNoBubble = -1;

    static void Describe(Schema<HelpOverlay>& s);

    void ToggleMode();
    /// Asking for the bubble that is on screen closes it.
    void ToggleBubble(const HelpTopic& topic);
    void HideBubble();

    bool helpMode = false;
    int curHelpID = kNoBubble;  ///< The text on screen.

private:
    /// A bubble's words follow the player from a touch screen to a desk and back.
    void OnLateUpdate() override;
    void ShowBubble(const HelpTopic& topic);
    void Word();

    /// The marks and touch regions, and the hint.
    Ref<Object> helpRegions, helpHelp;
    Ref<Object> helpPopup;
    std::map<int, LocalizedString> helpMessages;
    bool wordedAtDesk = false;
};

}  // namespace vf
