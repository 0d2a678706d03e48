#pragma once

#include <initializer_list>

#include "platform/scene/ref.h"

namespace vf {

class Object;

/// Marks one of a row of choices (the template menus/choice) as taken: its plate shows and it cannot be pressed again.
/// With `selected` outside the row, all can be pressed.
void ShowChoice(std::initializer_list<Ref<Object>> choices, int selected);

}  // namespace vf
