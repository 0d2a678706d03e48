#pragma once

#include <string_view>

#include "platform/scene/object.h"

namespace vf {

/// Shows a material, or a character's crown, in a box: the border on the box's own image, the icon on its "ItemImage"
/// and, if it has an "ItemNumber", the count held.
void formatItemBox(const Object& box, std::string_view itemType);

}  // namespace vf
