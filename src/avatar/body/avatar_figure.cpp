/*
 * Loads the outfit's numbered sprites, plays them back and forth, and fades the ghost. `Animate`
 * does nothing until `LoadFrames` has found a sprite, and a change of outfit shows after
 * `LoadFrames` has run again.
 */
#include "avatar/body/avatar_figure.h"

#include <string>

#include <fmt/core.h>

#include "platform/base/numbers.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

constexpr float kFramesPerSecond = 60;
constexpr float kGhostInRate = 20, kGhostOutRate = 10;

/// What the names of the frames start with.
std::string FramePrefix() {
    const Outfit& outfit = Wardrobe::Outfit();
    const std::string folder = outfit.IsStageOutfit() ? "Stage" : outfit.name;
    // These two are looked up under the character in use, not under the outfit's own.
    const bool drawnForBothTwins = folder == "Summer Blaze" || folder == "Nuclear Drip";
    return fmt::format("chara/{}/{}/{}", drawnForBothTwins ? Wardrobe::Character() : outfit.character, folder,
                       folder == "Beatdown" ? "beatdown" : "avatar");
}

}  // namespace

void AvatarFigure::Describe(Schema<AvatarFigure>& s) {
    s.Field("picture", &AvatarFigure::picture);
    s.Field("ghostFade", &AvatarFigure::ghostFade);
}

int AvatarFigure::FrameAt(float seconds, int count) {
    // A single frame would make the period 0, and `%` by 0 is undefined.
    if (count < 2) return 0;
    // The end frames are not doubled: 4 frames give a period of 6 and the order 0, 1, 2, 3, 2, 1.
    const int period = 2 * count - 2, step = TruncateToInt(seconds * kFramesPerSecond) % period;
    return step < count ? step : period - step;
}

void AvatarFigure::LoadFrames() {
    frames.clear();
    animationTime = 0;
    // Numbers run from 0000, and the first without a sprite ends the list.
    const std::string prefix = FramePrefix();
    while (const Sprite frame = Sprite::Find(fmt::format("{}{:04}", prefix, frames.size()))) frames.push_back(frame);
    // The mask keeps this frame, as `Animate` changes just the picture.
    if (!frames.empty()) Get<Mask>()->sprite = frames.front();
}

void AvatarFigure::Animate() {
    if (frames.empty()) return;
    animationTime += Time::Delta();
    picture->sprite = frames[FrameAt(animationTime, static_cast<int>(frames.size()))];
}

void AvatarFigure::FadeGhost(bool in) {
    constexpr float kInvisible = 0.004f;  // drawing through the mask is not free, so the fade must reach 0
    const float share = Clamp01((in ? kGhostInRate : kGhostOutRate) * Time::Delta());
    const float alpha = Lerp(ghostFade->color.a, in ? 1.f : 0.f, share);
    ghostFade->SetAlpha(alpha < kInvisible ? 0 : alpha);
}

}  // namespace vf
