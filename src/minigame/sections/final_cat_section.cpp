/*
 * Sends the cat across the screen with the slash note pinned to it, and flings it off once the
 * avatar is close around the slash beat. FinaleCat starts the crossing, and FinalCatUpdate finds
 * the note and watches for the avatar until the hit.
 */
#include "minigame/sections/final_cat_section.h"

#include <cmath>

#include "minigame/actors/motions.h"
#include "minigame/stage/play_screen.h"
#include "minigame/stage/stage_clock.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

constexpr float kSlashBeat = 1035, kSlashWindow = 0.6f;
constexpr float kReach = 0.4f;
/// Towards the viewer, so that the note is drawn over the cat.
constexpr float kNoteAhead = 0.1f;

}  // namespace

void FinalCatSection::Describe(Schema<FinalCatSection>& s) {
    s.Field("finalCat", &FinalCatSection::finalCat);
    s.Field("slashSFX", &FinalCatSection::slashSFX);
    s.Field("finalCatHit", &FinalCatSection::finalCatHit);
    s.Field("finalSlashNote", &FinalCatSection::finalSlashNote);
    s.Operation("FinaleCat", &FinalCatSection::FinaleCat);
}

void FinalCatSection::FinaleCat() {
    finalCat->Unhide();
    // The target is the mirror image of the start: from x = 5 the cat goes to -5 and passes 0
    // after 6 beats.
    finalCatTween = Tween(this).LocalMoveX(-Owner().LocalPosition().x, Beats(12)).Ease(Ease::Linear);
}

void FinalCatSection::FinalCatUpdate() {
    // Asked again in each update until a waiting note turns up.
    if (!finalSlashNote) finalSlashNote = PlayScreen::WaitingSlashNote(kSlashBeat);
    if (finalCatHit) return;

    Trot(finalCat->Owner(), SongBeat());
    const float distance = glm::distance(Vec2(PlayScreen::Avatar().Position()), Vec2(Owner().Position()));
    if (std::abs(SongBeat() - kSlashBeat) < kSlashWindow && distance < kReach) KnockAway();
}

void FinalCatSection::PinSlashNote() {
    if (finalSlashNote) finalSlashNote->SetPosition(Owner().Position() - Vec3(0, 0, kNoteAhead));
}

void FinalCatSection::KnockAway() {
    finalCatHit = true;
    finalCat->SetState(1);
    Owner().SetLocalScale(1);
    PlayScreen::PlaySFX(slashSFX, 1);
    const float side = PlayScreen::Avatar().Position().x > Owner().Position().x ? -1 : 1;
    // The crossing would otherwise go on setting x against the throw, which sends the cat away
    // from the avatar's side.
    finalCatTween.Kill();
    Tween(this).LocalMove({6 * side, 10}, Beats(2)).Relative();
    Tween(finalCat).Rotate(720, Beats(1)).Relative().Ease(Ease::Linear);
}

}  // namespace vf
