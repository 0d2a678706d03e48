#include "core/field/note_skin.h"

#include "platform/render/sprite_renderer.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

/// Of the whole picture, with its margin.
constexpr float kNoteWidth = 1.4f, kSlideWidth = 1.47f;

}  // namespace

void NoteSkin::Describe(Schema<NoteSkin>& s) {
    s.Field("tap", &NoteSkin::tap);
    s.Field("holdVert", &NoteSkin::holdVert);
    s.Field("holdBound", &NoteSkin::holdBound);
    s.Field("slide", &NoteSkin::slide);
    s.Field("greenSlide", &NoteSkin::greenSlide);
    s.Field("upSlide", &NoteSkin::upSlide);
    s.Field("greenUpSlide", &NoteSkin::greenUpSlide);
    s.Field("mine", &NoteSkin::mine);
}

void NoteSkin::Dress(const Note& note) const {
    const Sprite& picture = PictureOf(note);
    const float width = KindOf(note.nt) == NoteKind::Slide ? kSlideWidth : kNoteWidth;
    SpriteRenderer& renderer = *note.srender;
    renderer.sprite = picture;
    renderer.size = picture.Size() * (width / picture.Size().x);
    renderer.flipX = note.nt == NoteType::SlideLeft;
}

const Sprite& NoteSkin::PictureOf(const Note& note) const {
    const bool chained = note.prev >= 0;
    switch (note.nt) {
        case NoteType::Tap: return note.StartsChain() ? holdBound : tap;
        case NoteType::SlideLeft:
        case NoteType::SlideRight: return chained ? greenSlide : slide;
        case NoteType::SlideUp: return chained ? greenUpSlide : upSlide;
        case NoteType::HoldVert: return holdVert;
        case NoteType::Mine: return mine;
        default: return holdBound;
    }
}

}  // namespace vf
