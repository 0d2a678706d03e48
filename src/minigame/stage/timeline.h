#pragma once

namespace vf {

class Object;
class VoskNuke;

/// Tells `stage` on which beats to drive the sections under `content`.
void ScheduleTimeline(VoskNuke& stage, Object& content);

}  // namespace vf
