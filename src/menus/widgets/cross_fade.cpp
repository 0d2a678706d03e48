/*
 * Changes a picture smoothly by leaving a child copy of its old look and thinning that copy out.
 * LeaveCopy builds the copy and appends it to fadeObjects, and Step then ages the copies, destroys
 * those whose time is up and drops them from the list. Because copies are appended, the front one
 * is the oldest.
 */
#include "menus/widgets/cross_fade.h"

#include "platform/time/time.h"
#include "platform/ui/image.h"

namespace vf {
namespace {

constexpr float kFadeSeconds = 0.3f;
/// In the world, each copy lies before the picture and behind the older copies.
constexpr float kFirstDepth = -0.1f, kDepthRatio = 0.99f;

// With the 0.3 s used here, a copy that is 0.15 s old is at 0.5. The clamp keeps a long frame from
// driving the alpha below 0.
float ProgressOf(const FadeObject& fade) { return Clamp01(fade.curFadeTime / fade.fadeTime); }

}  // namespace

void CrossFade::LeaveCopy(SpriteRenderer& picture, bool doubleFade) {
    Object& object = Object::Create("Fade", picture.Owner());
    object.SetSiblingIndex(0);
    if (const auto* image = dynamic_cast<const Image*>(&picture)) {
        Image& copy = object.Add<Image>();
        copy.pivot = image->pivot;
        copy.keepAspect = image->keepAspect;
    } else {
        // The first copy lies at -0.1 and the next at 0.99 * -0.1 = -0.099.
        const float depth =
            fadeObjects.empty() ? kFirstDepth : kDepthRatio * fadeObjects.back().fadeObj->LocalPosition().z;
        object.SetLocalPosition(Vec3(0, 0, depth));
        object.Add<SpriteRenderer>().order = picture.order;
    }
    const Ref<SpriteRenderer> copy = object.Get<SpriteRenderer>();
    copy->sprite = picture.sprite;
    copy->size = picture.size;
    if (doubleFade) picture.color = kWhite.WithAlpha(0);
    fadeObjects.push_back({object, kFadeSeconds});
}

void CrossFade::Step(SpriteRenderer& picture, bool doubleFade) {
    for (FadeObject& fade : fadeObjects) {
        fade.curFadeTime += Time::Delta();
        fade.fadeObj->Get<SpriteRenderer>()->color = kWhite.WithAlpha(1 - ProgressOf(fade));
        if (fade.curFadeTime >= fade.fadeTime) fade.fadeObj->Destroy();
    }
    std::erase_if(fadeObjects, [](const FadeObject& fade) { return !fade.fadeObj; });
    // The new picture follows the oldest copy, and is fully opaque once no copy is left.
    if (doubleFade) picture.color = kWhite.WithAlpha(fadeObjects.empty() ? 1 : ProgressOf(fadeObjects.front()));
}

}  // namespace vf
