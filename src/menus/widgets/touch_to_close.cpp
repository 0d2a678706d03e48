/*
 * Hides the object when a new touch lands on its image, after mapping the touch from the screen
 * into the object's own space, where the area is measured.
 */
#include "menus/widgets/touch_to_close.h"

#include "platform/input/input.h"
#include "platform/render/draw_queue.h"
#include "platform/ui/image.h"

namespace vf {

void TouchToClose::OnUpdate() {
    const Rect area = Get<Image>()->Area();
    const Affine fromScreen = ToScreen(Owner()).Inverse();
    for (const Touch& touch : Input::Touches())
        if (touch.phase == TouchPhase::Began && area.Contains(fromScreen * touch.position)) Owner().SetActive(false);
}

}  // namespace vf
