#pragma once

#include "platform/scene/component.h"

namespace vf {

class AudioSource;
class TextField;

/// What a pause shows to a chart's author instead of the pause screen: a box to name the beat at which play resumes.
class JumpBox final : public Component {
public:
    static void Describe(Schema<JumpBox>& s);

    void Open(float songBeat);
    /// Moves the song if the beat in the box has been changed, and hides the box.
    void Apply();
    /// Adds to the beat in the box.
    void ModifyJumpText(float val);

private:
    Ref<TextField> jumpInput;
    Ref<AudioSource> music;
    float storedSongBeat = 0;
};

}  // namespace vf
