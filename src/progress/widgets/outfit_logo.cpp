/*
 * Looks up an outfit's logo by name, then sizes and places it to suit the frame. OnWake records
 * the image, position and size that Refresh works from, so it has to run first. Each update steps
 * the cross-fade and calls Refresh, which returns early unless the name has changed; assignOutfit
 * calls it at once.
 */
#include "progress/widgets/outfit_logo.h"

#include <string_view>
#include <utility>

#include "platform/scene/describe.h"
#include "platform/ui/image.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

constexpr float kStandardWidth = 210;

/// How a logo sits in a frame of the standard width.
struct LogoFit {
    std::string_view logo;
    float width;
    float x = 0, y = 0;
};

constexpr LogoFit kFits[] = {
    {"Attitude Mint", 210},
    {"Divine Judgment", 210},
    {"Dragon Maiden", 260},
    {"Black Cat Blaster", 170},
    {"Beatdown", 135},
    {"Stage", 150, 0, -4},
    {"No Name", 150, 0, -4},
    {"Blue Moon", 180, 0, -5},
    {"Black Heart", 135, 0, -5},
    {"Reminiscence", 130, 0, -5},
    {"Summer Breeze", 130, 0, -4},
    {"Summer Blaze", 130, 0, -4},
    {"Summer Stray", 130, 0, -4},
    {"Summer Splash", 130, 0, -6},
    {"Crimson Heat", 130, 0, 1},
    {"Nuclear Drip", 140, 0, -1},
    {"Stray Cat", 180, 10, 3},
};

/// The stage outfits, whose names start with an ordinal such as "1st ", share one logo.
std::string_view LogoName(std::string_view outfit) {
    constexpr size_t kOrdinalLength = 4;
    // Drops four characters, so "2nd RTORVE Stage" becomes "RTORVE Stage" and maps to "Stage". The
    // length test also keeps substr from throwing on a name shorter than that.
    return outfit.size() > kOrdinalLength && outfit.substr(kOrdinalLength) == "RTORVE Stage" ? "Stage" : outfit;
}

Sprite LogoOf(std::string_view outfit) { return Sprite::Find(std::string("logo/") += LogoName(outfit)); }

}  // namespace

void OutfitLogo::Describe(Schema<OutfitLogo>& s) {
    s.Field("fixedOutfit", &OutfitLogo::fixedOutfit);
    s.Field("cachedOutfitName", &OutfitLogo::cachedOutfitName);
    s.Operation("preloadAll", &preloadAll);
    s.Operation("assignOutfit", &OutfitLogo::assignOutfit);
}

void OutfitLogo::preloadAll() {
    for (int position = 0; const Outfit* outfit = Wardrobe::OutfitAt(position); ++position)
        if (const Sprite logo = LogoOf(outfit->name)) logo.Preload();
}

void OutfitLogo::assignOutfit(std::string fixedOutfitName) {
    fixedOutfit = std::move(fixedOutfitName);
    Refresh();
}

void OutfitLogo::OnWake() {
    image = Get<Image>();
    sourcePosition = Owner().LocalPosition();
    baseSizeDelta = image->size;
}

void OutfitLogo::OnUpdate() {
    crossFade.Step(*image, true);
    Refresh();
}

void OutfitLogo::Refresh() {
    const std::string& name = fixedOutfit.empty() ? Wardrobe::Outfit().name : fixedOutfit;
    if (name == cachedOutfitName) return;
    // The copy has to be left before the sprite is replaced, or it would show the new logo. With
    // no earlier name there is nothing to fade from.
    if (!cachedOutfitName.empty()) crossFade.LeaveCopy(*image, true);
    cachedOutfitName = name;
    image->sprite = LogoOf(name);

    for (const LogoFit& fit : kFits) {
        if (fit.logo != LogoName(name)) continue;
        // Scaled from the recorded size, not the current one, so changes do not pile up. In a
        // frame 420 wide, "Stray Cat" becomes 360 wide and moves by (20, 6).
        image->size = baseSizeDelta * fit.width / kStandardWidth;
        Owner().SetLocalPosition(sourcePosition + Vec2(fit.x, fit.y) * baseSizeDelta.x / kStandardWidth);
    }
}

}  // namespace vf
