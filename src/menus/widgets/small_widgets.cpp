/*
 * Holds four independent pieces of menu behaviour: a pane switch with a matching button picture, a
 * touch threshold, a platform filter and a loading gate. The gate clears the shared
 * GameState::assetsLoaded on waking and sets it again from its update.
 */
#include "menus/widgets/small_widgets.h"

#include "core/state/game_state.h"
#include "platform/scene/describe.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"
#include "platform/video/video_player.h"

namespace vf {

void MenuToggle::Describe(Schema<MenuToggle>& s) {
    s.Field("menuPane", &MenuToggle::menuPane);
    s.Field("menuImage", &MenuToggle::menuImage);
    s.Field("menuOff", &MenuToggle::menuOff);
    s.Field("menuOn", &MenuToggle::menuOn);
    s.Operation("togglePane", &MenuToggle::togglePane);
}

void MenuToggle::togglePane() {
    menuPane->SetActive(!menuPane->IsActive());
    // Read after the switch, so the picture matches the pane's new state.
    menuImage->sprite = menuPane->IsActive() ? menuOn : menuOff;
}

void ButtonGoodener::OnStart() {
    constexpr float kFaintestTouchable = 0.1f;
    Get<Control>()->minAlpha = kFaintestTouchable;
}

void PlatformSpecific::Describe(Schema<PlatformSpecific>& s) { s.Field("iOS", &PlatformSpecific::iOS); }

void PlatformSpecific::OnWake() {
    if (iOS) Owner().SetActive(false);
}

void VideoPreloader::OnWake() { GameState::assetsLoaded = false; }

void VideoPreloader::OnUpdate() {
    constexpr int kRunningFrame = 2;
    const Ref<VideoPlayer> player = Get<VideoPlayer>();
    // A failed video counts as loaded too, or the screen would wait for it forever. Playing alone
    // isn't enough: the video must have reached frame 2.
    if (player->HasFailed() || (player->IsPlaying() && player->Frame() >= kRunningFrame))
        GameState::assetsLoaded = true;
}

}  // namespace vf
