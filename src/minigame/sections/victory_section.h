#pragma once

#include "platform/render/renderer.h"
#include "platform/tween/tween.h"

namespace vf {

/// The confetti that streams over the notes in the victory lap.
class VictorySection final : public Component {
public:
    static void Describe(Schema<VictorySection>& s);

    void DistractionOn();
    void DistractionOff();

private:
    Ref<Renderer> victoryDistraction;
};

}  // namespace vf
