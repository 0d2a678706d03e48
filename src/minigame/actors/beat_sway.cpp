/*
 * Moves and turns an object by three independent sine waves of the song beat, worked out afresh in
 * each update, so the motion can't drift from the music.
 */
#include "minigame/actors/beat_sway.h"

#include <cmath>

#include "minigame/stage/stage_clock.h"
#include "platform/scene/describe.h"

namespace vf {

void BeatSway::Wave::Describe(Schema<Wave>& s) {
    s.Field("magnitude", &Wave::magnitude);
    s.Field("periodBeats", &Wave::periodBeats);
    s.Field("offsetDegrees", &Wave::offsetDegrees);
}

float BeatSway::Wave::At(float beat) const {
    // With magnitude 2, periodBeats 4 and no offset, this gives 2 at beat 2, 0 at beat 4 and -2 at
    // beat 6. periodBeats must not be 0.
    return magnitude * std::sin(beat / periodBeats * kPi + offsetDegrees * kRadiansPerDegree);
}

void BeatSway::Describe(Schema<BeatSway>& s) {
    s.Field("x", &BeatSway::x);
    s.Field("y", &BeatSway::y);
    s.Field("turn", &BeatSway::turn);
}

void BeatSway::OnUpdate() {
    Owner().SetLocalPosition(startpos + Vec2(x.At(SongBeat()), y.At(SongBeat())));
    Owner().SetLocalRotation(turn.At(SongBeat()));
}

}  // namespace vf
