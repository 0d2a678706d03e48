/*
 * Runs a chart's quiz questions, from marking notes as answers to judging the counts. PlaceAnswers
 * writes the answers onto the chart's notes, and PassesQuiz holds the pass rule. Quiz keeps its
 * events sorted by beat with a cursor into them: UpdateBrainShower runs those whose beat has
 * passed, and CountAnswer fills the two counts that CheckAnswers judges and clears.
 */
#include "core/play/quiz.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "avatar/player.h"
#include "core/state/game_state.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/strings.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/tween/timeline.h"
#include "platform/tween/tween.h"

namespace vf {
namespace {

// In beats. Thirds and the like have no exact float, so an answer written for 4.333 still finds a
// note at 4.3333.
constexpr float kBeatTolerance = 0.01f;
constexpr int kLongQuestion = 5;
/// An event that is this many beats old, as at the start of a practice run, is skipped.
constexpr float kStaleBeats = 5;

constexpr float kShownY = 5, kHiddenY = 12, kSlideSeconds = 0.5f;
constexpr float kWobbleDegrees = 3;

void Slide(Object& question, float y, Ease ease) {
    // A slide still under way would go on pulling the text to its old height, so it is dropped
    // first.
    Tweens::Kill(question);
    Tween(question).LocalMoveY(y, kSlideSeconds).Ease(ease);
}

}  // namespace

std::optional<std::string> PlaceAnswers(Chart& chart, float beat, std::string_view answers, float textSize) {
    int needed = 0, placed = 0, column = 0;
    for (const std::string_view entry : Split(answers, ';')) {
        const std::vector<std::string_view> fields = Split(entry, ',');
        const bool correct = fields.size() > 1 && fields[1] == "1";
        // Counts the correct entries, while placed counts the notes that took one. "A,1;B,0" thus
        // needs one placed, and gives the error if column 0 has no note near the beat.
        needed += correct;
        for (NoteDataItem& note : chart.noteData) {
            if (note.iCol != column) continue;
            if (entry.empty()) {
                // An empty entry takes back an answer, only on the very beat.
                if (note.fBeat != beat) continue;
                note.isCorrect = -1;
                note.answer.clear();
            } else if (std::abs(note.fBeat - beat) < kBeatTolerance) {
                note.answer = fields[0];
                note.textSize = textSize;
                note.isCorrect = correct;
                placed += correct;
            }
        }
        ++column;
    }
    if (placed == needed) return std::nullopt;
    return fmt::format("HEY MAN, COULD NOT PLACE A CORRECT ANSWER AT BEAT {}", ShortestText(beat));
}

// With 5 needed, 5 correct and 1 wrong pass; with 4 needed, a single wrong answer fails.
bool PassesQuiz(int needed, int correct, int wrong) {
    return correct >= needed && wrong <= (needed >= kLongQuestion ? 1 : 0);
}

void Quiz::Describe(Schema<Quiz>& s) {
    s.Field("BSQuestionText", &Quiz::BSQuestionText);
    s.Field("BSCorrectAnswers", &Quiz::BSCorrectAnswers);
    s.Field("BSWrongAnswers", &Quiz::BSWrongAnswers);
}

void Quiz::Queue(BrainShowerEvent event) {
    // upper_bound lands after events of an equal beat, so those keep the order in which they were
    // queued.
    const auto place = std::ranges::upper_bound(brainShowerEvents, event.beat, {}, &BrainShowerEvent::beat);
    brainShowerEvents.insert(place, std::move(event));
}

void Quiz::CountAnswer(bool correct) {
    Log::Info("{} ANSWER", correct ? "GOOD" : "WRONG");
    ++(correct ? BSCorrectAnswers : BSWrongAnswers);
}

void Quiz::UpdateBrainShower() {
    BSQuestionText->Owner().SetLocalRotation(kWobbleDegrees * std::sin(GameState::CurrentTime * 2 * kPi));
    const float beat = GameState::CurrentBeat;
    while (curBrainShowerEvent < brainShowerEvents.size() && beat > brainShowerEvents[curBrainShowerEvent].beat) {
        // The cursor moves on before the age is tested, so a skipped event is not met again. One
        // at beat 10 runs only if first reached between beats 10 and 15.
        const BrainShowerEvent& event = brainShowerEvents[curBrainShowerEvent++];
        if (beat < event.beat + kStaleBeats) Run(event);
    }
}

void Quiz::Run(const BrainShowerEvent& event) {
    switch (event.type) {
        case BrainShowerEvent::Type::ShowQuestion:
            BSQuestionText->SetText(event.text);
            return Slide(BSQuestionText->Owner(), kShownY, Ease::OutQuart);
        case BrainShowerEvent::Type::HideQuestion: return Slide(BSQuestionText->Owner(), kHiddenY, Ease::InCubic);
        case BrainShowerEvent::Type::CheckAnswers: return CheckAnswers(event.numAnswers);
    }
}

void Quiz::CheckAnswers(int needed) {
    if (!PassesQuiz(needed, BSCorrectAnswers, BSWrongAnswers)) Player::Damaged(DamageType::Mine);
    // Cleared on a pass and a failure alike, so that the next question counts from zero.
    BSCorrectAnswers = BSWrongAnswers = 0;
}

}  // namespace vf
