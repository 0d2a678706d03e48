/*
 * Runs one advert at a time on a screen made from a template. Show starts the screen's video,
 * OnUpdate watches it until it fails or stops, and End destroys the screen and reports the result
 * through onFinish.
 */
#include "platform/services/ad_service.h"

#include <utility>

#include "platform/scene/describe.h"
#include "platform/scene/template.h"
#include "platform/ui/image.h"
#include "platform/video/video_player.h"

namespace vf {
namespace {

// Nothing here resets this; IsShowing relies on the reference going null with its object.
Ref<AdScreen> showing;

}  // namespace

void AdService::Describe(Schema<AdService>& s) {
    s.Field("failAdverts", &failAdverts);
    s.Operation("IsShowing", &IsShowing);
}

void AdService::Show(const std::string& placement, float volume) {
    if (IsShowing()) return;
    if (!initialized || failAdverts || placement != onlyPlacement) {
        onError("There is no advert for " + placement);
        return onFinish(placement, AdResult::Failed);
    }
    showing = Template{"services/advert"}.Instantiate().Get<AdScreen>();
    showing->Play(placement, volume);
}

bool AdService::IsShowing() { return static_cast<bool>(showing); }

void AdScreen::Describe(Schema<AdScreen>& s) {
    s.Field("video", &AdScreen::video);
    s.Field("progress", &AdScreen::progress);
    s.Operation("Skip", &AdScreen::Skip);
}

void AdScreen::Play(std::string newPlacement, float volume) {
    placement = std::move(newPlacement);
    video->volume = volume;
    video->Play();
}

void AdScreen::OnUpdate() {
    // Tested first, since a failed video that is no longer playing would otherwise count as
    // finished.
    if (video->HasFailed()) return End(AdResult::Failed);
    if (!video->IsPlaying()) return End(AdResult::Finished);
    if (video->Length() > 0) progress->fill = static_cast<float>(video->Time() / video->Length());
}

void AdScreen::End(AdResult result) {
    Owner().Destroy();
    // `placement` is still readable, because a destroyed object is freed only in
    // World::FreeDestroyed.
    AdService::onFinish(placement, result);
}

}  // namespace vf
