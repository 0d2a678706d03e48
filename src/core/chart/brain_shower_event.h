#pragma once

#include <string>

namespace vf {

/// One step of a quiz, due on a beat.
struct BrainShowerEvent {
    enum class Type { ShowQuestion, HideQuestion, CheckAnswers };

    float beat = 0;
    Type type = Type::ShowQuestion;
    std::string text;
    int numAnswers = 0;  ///< Correct answers needed to pass a check.
};

}  // namespace vf
