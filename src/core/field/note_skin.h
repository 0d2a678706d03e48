#pragma once

#include "core/field/note.h"
#include "platform/render/sprite.h"

namespace vf {

/// One set of note pictures. Slides point right or up; the green ones continue a hold chain.
struct NoteSkin {
    static void Describe(Schema<NoteSkin>& s);

    /// Gives the note's renderer its picture, at the width of a column whatever the picture's own.
    void Dress(const Note& note) const;

    Sprite tap, holdVert, holdBound, slide, greenSlide, upSlide, greenUpSlide, mine;

private:
    const Sprite& PictureOf(const Note& note) const;
};

}  // namespace vf
