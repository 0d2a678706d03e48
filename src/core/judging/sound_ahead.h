#pragma once

namespace vf {

struct Note;

/// For a hit that will come at song time `due` whatever happens: its sound is started ahead, to play at that time to
/// the sample rather than with the frame that finds the time has passed, and the hit itself then makes none. Until the
/// time is about a frame away this does nothing, so that what a frame changes can still be heard.
void SoundAhead(Note& note, float due);

}  // namespace vf
