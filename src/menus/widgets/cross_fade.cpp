#include "menus/widgets/cross_fade.h"

#include "platform/time/time.h"
#include "platform/ui/image.h"

namespace vf {
namespace {

constexpr float kFadeSeconds = 0.3f;
/// In the world, each copy lies before the picture and behind the older copies.
constexpr float kFirstDepth = -0.1f, kDepthRatio = 0.99f;

}  // namespace

void CrossFade::LeaveCopy(SpriteRenderer& picture, bool doubleFade) {
    Object& object = Object::Create("Fade", picture.Owner());
    object.SetSiblingIndex(0);
    if (const auto* image = dynamic_cast<const Image*>(&picture)) {
        Image& copy = object.Add<Image>();
        copy.pivot = image->pivot;
        copy.keepAspect = image->keepAspect;
    } else {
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
    for (auto fade = fadeObjects.rbegin(); fade != fadeObjects.rend(); ++fade) {
        fade->curFadeTime += Time::Delta();
        if (fade->curFadeTime >= fade->fadeTime) {
            fade->fadeObj->Destroy();
            continue;
        }
        const float left = 1 - fade->curFadeTime / fade->fadeTime;
        fade->fadeObj->Get<SpriteRenderer>()->color = kWhite.WithAlpha(left);
        if (doubleFade) picture.color = kWhite.WithAlpha(1 - left);
    }
    std::erase_if(fadeObjects, [](const FadeObject& fade) { return !fade.fadeObj; });
    if (doubleFade && fadeObjects.empty()) picture.color = kWhite;
}

}  // namespace vf
