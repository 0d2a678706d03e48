/*
 * Switches a piece of UI on or off: the flag and the group's touchability change at once, while a
 * routine brings the alpha after them.
 */
#include "platform/novel/ui/novel_ui.h"

#include <utility>

#include "platform/render/renderer.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"

namespace vf {

void NovelUI::Describe(Schema<NovelUI>& s) {
    s.Field("visible", &NovelUI::visible);
    s.Field("fadeSeconds", &NovelUI::fadeSeconds);
    s.Operation("SetVisible", &NovelUI::SetVisible);
}

void NovelUI::OnWake() {
    Group& group = *Get<Group>();
    group.alpha = visible ? 1 : 0;
    group.touchable = visible;
}

void NovelUI::ChangeVisibility(bool on, float seconds) {
    const bool changed = std::exchange(visible, on) != on;
    Get<Group>()->touchable = on;
    // The flag must be set before this, because `Fade` takes its target from it.
    fade = Restart(fade, Fade(seconds));
    if (changed) HandleVisibilityChanged(on);
}

Routine NovelUI::Fade(float seconds) {
    float& alpha = Get<Group>()->alpha;
    const float target = visible ? 1 : 0;
    // A time of 0 skips the loop, and so the division, and the alpha jumps to its target.
    while (seconds > 0 && alpha != target) {
        co_await NextFrame();
        alpha = MoveTowards(alpha, target, Time::Delta() / seconds);
    }
    alpha = target;
}

}  // namespace vf
