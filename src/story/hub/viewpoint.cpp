/*
 * Turns a story variable into a picture: SetValue reads its number as an index into the frames,
 * then shows that frame or hides the image.
 */
#include "story/hub/viewpoint.h"

#include "platform/base/numbers.h"
#include "platform/novel/novel.h"
#include "platform/scene/describe.h"
#include "platform/ui/image.h"
#include "story/story_mode.h"

namespace vf {

void Viewpoint::Describe(Schema<Viewpoint>& s) {
    s.Field("viewpoints", &Viewpoint::viewpoints);
    s.Field("viewpoint", &Viewpoint::viewpoint);
    s.Field("CustomVariableName", &Viewpoint::CustomVariableName);
    s.Property("CustomVariableValue", &Viewpoint::CustomVariableValue);
    s.Operation("SetValue", &Viewpoint::SetValue);
}

std::string Viewpoint::CustomVariableValue() const { return Novel::Variables().Text(CustomVariableName); }

void Viewpoint::SetValue() {
    const std::optional<int> index = ParseInt(CustomVariableValue());
    // Text that is no number leaves the image as it was; a number outside the frames hides it.
    if (!index) return;
    const bool known = *index >= 0 && *index < std::ssize(viewpoints);
    viewpoint->SetEnabled(known);
    if (known) viewpoint->sprite = viewpoints[*index];
}

void Viewpoint::OnLateUpdate() {
    // Checked on each late update, so in hub mode an image that SetValue has just shown goes off
    // again.
    if (CurrentStoryMode() == StoryMode::Hub) viewpoint->SetEnabled(false);
}

}  // namespace vf
