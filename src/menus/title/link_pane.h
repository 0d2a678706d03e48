#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace vf {

class Image;

/// Lays out the title's links below the credits. A link whose page is neither in the settings nor shipped with the game
/// has no button.
class LinkPane final : public Component {
public:
    static void Describe(Schema<LinkPane>& s);

private:
    struct Link {
        static void Describe(Schema<Link>& s);

        std::string setting;
        /// The packaged page that stands in for an empty setting, if there is one.
        std::string page;
        Ref<Object> button;
    };

    void OnWake() override;

    std::vector<Link> links;
    /// It grows upwards by the rows of buttons, and the credits move with its top.
    Ref<Image> panel;
    Ref<Object> credits;
};

}  // namespace vf
