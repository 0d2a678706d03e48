#include "core/field/note.h"

#include "core/state/game_state.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/label.h"

namespace vf {

std::optional<NoteKind> KindOf(NoteType type) {
    switch (type) {
        case NoteType::Tap: return NoteKind::Tap;
        case NoteType::SlideLeft:
        case NoteType::SlideRight:
        case NoteType::SlideUp: return NoteKind::Slide;
        case NoteType::HoldVert: return NoteKind::HoldVert;
        case NoteType::HoldStart:
        case NoteType::HoldEnd: return NoteKind::HoldBound;
        case NoteType::Mine: return NoteKind::Mine;
        default: return std::nullopt;
    }
}

float Note::TimeLeft() const { return fTime - GameState::CurrentTime; }

void Note::Take(bool zombie) {
    bSpawned = false;
    zombieNote = zombie;
    if (!zombie) srender->SetEnabled(false);
}

bool Note::ShowsAnswer() const { return answerText && !answerText->Text().empty(); }

void Note::ClearAnswer() const {
    if (answerText) answerText->SetText("");
}

}  // namespace vf
