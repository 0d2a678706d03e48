/*
 * Fades scenery with one tween at a time, activating the object before it fades in and
 * deactivating it only after it has faded out.
 */
#include "minigame/actors/backdrop.h"

#include "platform/scene/describe.h"

namespace vf {

void Backdrop::Describe(Schema<Backdrop>& s) { s.Field("opacity", &Backdrop::opacity); }

void Backdrop::FadeIn(float seconds, float delay) {
    // Otherwise a fade-out still pending would deactivate the scenery when it completes.
    fade.Kill();
    Owner().SetActive(true);
    fade = Tween(Owner()).Alpha(opacity, seconds).Delay(delay);
}

void Backdrop::FadeOut(float seconds, float delay) {
    fade.Kill();
    fade = Tween(Owner()).Alpha(0, seconds).Delay(delay).OnComplete([this] { Owner().SetActive(false); });
}

}  // namespace vf
