/*
 * Works out in each late update whether a button belongs on the screen, and sets its group's alpha
 * to match.
 */
#include "story/hub/story_buttons.h"

#include "platform/render/renderer.h"
#include "platform/scene/describe.h"
#include "story/hub/story_button_notif.h"
#include "story/story_mode.h"

namespace vf {

void StoryButtons::Describe(Schema<StoryButtons>& s) {
    s.Field("inverted", &StoryButtons::inverted);
    s.Field("disabledOnFirstBoot", &StoryButtons::disabledOnFirstBoot);
    s.Field("disabledDuringCh6", &StoryButtons::disabledDuringCh6);
    s.Field("buttonNotif", &StoryButtons::buttonNotif);
    s.Field("needsUpdate", &StoryButtons::needsUpdate);
}

bool StoryButtons::ShouldShow() const {
    if (disabledOnFirstBoot && ChapterProgress(0) <= 0) return false;
    if (disabledDuringCh6 && IsFinalChapterRunning()) return false;
    return CurrentStoryMode() == (inverted ? StoryMode::Chapter : StoryMode::Hub);
}

void StoryButtons::OnLateUpdate() {
    const bool shown = ShouldShow();
    // Hidden frames set `needsUpdate` and shown ones clear it, so the badge is refreshed once per
    // return: hidden, shown, shown calls updateStatus in the second frame only. It starts out
    // true, which covers the first showing.
    if (shown && needsUpdate && buttonNotif) buttonNotif->updateStatus();
    needsUpdate = !shown;
    Get<Group>()->alpha = shown ? 1 : 0;
}

}  // namespace vf
