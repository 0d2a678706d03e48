#pragma once

#include <string>

#include "platform/scene/component.h"

namespace vf {

/// Receives the links that open the game and routes them by their header. The first one lasts across all scenes.
class DeepLinkManager final : public Component {
public:
    static constexpr std::string_view kEventHeader = "event";

    static void Describe(Schema<DeepLinkManager>& s);

    static inline Ref<DeepLinkManager> Instance;

    void onDeepLinkActivated(const std::string& url);

    /// The text between the last link's first "?" and a further one; empty when it has none.
    std::string_view Query() const;

    void brelPopup() { Toggle(*bxPopup); }
    void eventPopup() { Toggle(*ePopup); }
    void remPopup() { Toggle(*rPopup); }

    /// The last link stays, because the wardrobe applies it whenever it loads.
    std::string deeplinkURL = "[none]";
    /// Empty for a carry-over link.
    std::string linkHeader;

private:
    void OnWake() override;
    void OnUpdate() override;
    Routine delayActivation();
    Routine ImportScores(std::string payload, bool course);
    static void Toggle(Object& popup) { popup.SetActive(!popup.IsActive()); }

    Ref<Object> bxPopup, ePopup, rPopup;
};

}  // namespace vf
