#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/chart/brain_shower_event.h"
#include "core/chart/chart.h"
#include "platform/scene/component.h"

namespace vf {

class Label;

/// Writes "text,flag;text,flag;..." onto the chart's notes at `beat`, an entry for each column. The flag 1 marks a
/// correct answer, and an empty entry makes its note an ordinary one. The result is what went wrong, if anything did.
std::optional<std::string> PlaceAnswers(Chart& chart, float beat, std::string_view answers, float textSize);

/// A long question forgives one slip.
bool PassesQuiz(int needed, int correct, int wrong);

/// Moves a quiz chart's questions in and out, and hurts the avatar for those that were answered badly.
class Quiz final : public Component {
public:
    static void Describe(Schema<Quiz>& s);

    void Queue(BrainShowerEvent event);
    void CountAnswer(bool correct);
    /// Runs the events that have become due.
    void UpdateBrainShower();
    /// Judges the answers given since the last check.
    void CheckAnswers(int needed);

    int BSCorrectAnswers = 0, BSWrongAnswers = 0;

private:
    void Run(const BrainShowerEvent& event);

    Ref<Label> BSQuestionText;
    std::vector<BrainShowerEvent> brainShowerEvents;
    size_t curBrainShowerEvent = 0;
};

}  // namespace vf
