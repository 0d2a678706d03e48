#pragma once

namespace vf {

/// For a hit that will come at song time `due` whatever happens: its sound is started ahead, to play at that time to
/// the sample rather than with the frame that finds the time has passed, and `started` is set, for the hit itself to
/// make none. Until the time is about a frame away this does nothing, so that what a frame changes can still be heard.
void SoundAhead(bool& started, float due);

}  // namespace vf
