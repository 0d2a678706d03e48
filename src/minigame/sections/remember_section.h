#pragma once

#include "minigame/actors/tavrel.h"

namespace vf {

/// The notes fade out before they are due, while a magician counts down their beats.
class RememberSection final : public Component {
public:
    static void Describe(Schema<RememberSection>& s);

    void TavrelRise(float firstSecond);

private:
    Ref<Mawaru_Tavrel> tavrel;
};

}  // namespace vf
