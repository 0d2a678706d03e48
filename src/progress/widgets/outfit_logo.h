#pragma once

#include <string>

#include "menus/widgets/cross_fade.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace vf {

class Image;

/// Keeps the `Image` of its object on an outfit's logo, and cross-fades when the outfit changes.
class OutfitLogo final : public Component {
public:
    static void Describe(Schema<OutfitLogo>& s);

    static void preloadAll();
    /// Shows that outfit from now on, whichever is in use.
    void assignOutfit(std::string fixedOutfitName);

private:
    void OnWake() override;
    void OnUpdate() override;
    void Refresh();

    std::string fixedOutfit;  ///< Empty to follow the outfit in use.
    std::string cachedOutfitName;
    Ref<Image> image;
    Vec2 sourcePosition{0}, baseSizeDelta{0};
    CrossFade crossFade;
};

}  // namespace vf
