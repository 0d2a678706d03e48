#pragma once

#include "platform/text/label.h"
#include "platform/tween/tween.h"

namespace vf {

/// The slate of fruit prices that the song's quizzes ask about. Its object slides in from the left.
class MathSection final : public Component {
public:
    static void Describe(Schema<MathSection>& s);

    void MathTextOn();
    void MathTextOff();

private:
    void SlideTo(float x);

    Ref<Label> mathText;
    TweenHandle slide;
};

}  // namespace vf
