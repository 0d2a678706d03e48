/*
 * Animates a level bar by changing the width of its image. `OnWake` records the full size and
 * picks the colour, the setters give a fill or a target, and `OnUpdate` moves towards the target
 * while `animating` is set. Fills count whole levels, so only the fraction is drawn on the way.
 */
#include "progress/widgets/exp_bar.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "core/state/game_state.h"
#include "platform/render/particle_system.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

constexpr int kCharacterBar = 1, kFolderBar = 2;
constexpr float kEmptyShare = 0.03f;  ///< Of the full width.
constexpr float kLeastSpeed = 0.5f;

constexpr std::pair<std::string_view, Color> kBarColors[] = {
    {"Grace", {0.44f, 1, 0}},          {"Sera", {0, 0.44f, 1}},           {"Zadadu", {1, 0, 0}},
    {"Hakuno", {0.44f, 0.44f, 0.44f}}, {"Hitori", {0.33f, 0.33f, 0.33f}}, {"Joker", {1, 0, 0}},
};

/// A twin whom the story keeps off the stage goes by the other's name.
std::string_view BarOwner(int barType) {
    const MetaStatus onStage = SaveManager::save.metaStatus;
    const std::string_view name = barType == kCharacterBar ? Wardrobe::Character() : GameState::Folder;
    // Each bar has one swap: Hitori becomes Zadadu on the character bar, and Zadadu becomes Hitori
    // on the folder bar.
    if (barType == kCharacterBar && name == "Hitori" && onStage == MetaStatus::ZADADU) return "Zadadu";
    if (barType == kFolderBar && name == "Zadadu" && onStage == MetaStatus::HITORI) return "Hitori";
    return name;
}

Color BarColor(std::string_view owner) {
    for (const auto& [name, color] : kBarColors)
        if (name == owner) return color;
    return kClear;
}

}  // namespace

void EXPBar::Describe(Schema<EXPBar>& s) {
    s.Field("barType", &EXPBar::barType);
    s.Field("particles", &EXPBar::particles);
    s.Field("fillRatio", &EXPBar::fillRatio);
    s.Field("targetFillRatio", &EXPBar::targetFillRatio);
    s.Field("fillSpeed", &EXPBar::fillSpeed);
    s.Field("animating", &EXPBar::animating);
    s.Field("levelUp", &EXPBar::levelUp);
    s.Operation("setFillRatio", &EXPBar::setFillRatio);
    s.Operation("setTargetFillRatio", &EXPBar::setTargetFillRatio);
}

void EXPBar::OnWake() {
    image = Get<Image>();
    // This has to be read before `Show` first changes the size, since each width is worked out
    // from it.
    baseSizeDelta = image->size;
    if (barType != kCharacterBar && barType != kFolderBar) return;
    image->color = BarColor(BarOwner(barType));
    if (particles) particles->color = image->color;
}

void EXPBar::setFillRatio(float newFill) {
    // With both equal, `OnUpdate` has nothing left to move. The fill is drawn as given, without
    // wrapping, so it should lie between 0 and 1.
    fillRatio = targetFillRatio = newFill;
    Show(newFill);
}

void EXPBar::setTargetFillRatio(float newFill) {
    targetFillRatio = newFill;
    // A gap of 2.3 runs at 2.3 a second and takes one second; a gap of 0.2 runs at 0.5 and takes
    // 0.4.
    fillSpeed = std::max(kLeastSpeed, newFill - fillRatio);
}

void EXPBar::OnUpdate() {
    if (!animating) return;
    // The flag is set only when the particles really play, and nothing here clears it, so they
    // play once.
    if (levelUp && particles && !std::exchange(playFeedbacks, true)) particles->Play();
    if (fillRatio == targetFillRatio) return;

    // `min` lands exactly on the target, which lets the equality test above end the movement.
    fillRatio = std::min(fillRatio + fillSpeed * Time::Delta(), targetFillRatio);
    const float share = std::fmod(fillRatio, 1.f);
    // A fill of 1.25 shows 0.25, but exactly 2 leaves 0 and is shown as a full bar.
    Show(share == 0 ? 1 : share);
}

// An empty bar keeps 3% of its width, and a half-filled one gets 51.5%.
void EXPBar::Show(float share) { image->size = {baseSizeDelta.x * Lerp(kEmptyShare, 1.f, share), baseSizeDelta.y}; }

}  // namespace vf
