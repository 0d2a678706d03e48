#pragma once

#include "minigame/actors/mawaru_sprite.h"
#include "platform/render/particle_system.h"

namespace vf {

/// A burning rock that stands for a note of the chart, coloured by its rhythm.
class Mawaru_Rock final : public Component {
public:
    static void Describe(Schema<Mawaru_Rock>& s);

    void Init(float beat, int lane);
    void Explode();

    Ref<Mawaru_Sprite> rock;
    float parentBeat = -1;
    int col = 0;
    bool alive = false;

private:
    Ref<Renderer> explo;
    Ref<ParticleSystem> fire;
    TweenHandle explosion;
};

}  // namespace vf
