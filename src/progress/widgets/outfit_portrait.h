#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace vf {

/// Keeps the `Image` of its object on the portrait of the outfit in use, with the body near where the scene put it.
class OutfitPortrait final : public Component {
public:
    static void Describe(Schema<OutfitPortrait>&) {}

private:
    struct Look {
        std::string character, name;
        bool crossdressing = false;
        int artID = 0;
    };

    void OnStart() override;
    void OnUpdate() override;

    Look shown;
    Vec2 sourcePosition{0};
};

}  // namespace vf
