#pragma once

namespace vf {

/// Queues every change of the note field that the stage makes on the current difficulty.
void ScheduleModifiers();

}  // namespace vf
