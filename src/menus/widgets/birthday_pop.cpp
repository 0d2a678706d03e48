/*
 * Shows or hides the badge by comparing, every frame, whether its event runs with the state last
 * shown. Only a difference leads to setVis, which brings the picture and the text into line; it
 * also runs on waking and can be called as an operation.
 */
#include "menus/widgets/birthday_pop.h"

#include "core/state/game_state.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {

void BirthdayPop::Describe(Schema<BirthdayPop>& s) {
    s.Field("character", &BirthdayPop::character);
    s.Field("img", &BirthdayPop::img);
    s.Field("text", &BirthdayPop::text);
    s.Field("eventActive", &BirthdayPop::eventActive);
    s.Field("notActuallyBirthdayPop", &BirthdayPop::notActuallyBirthdayPop);
    s.Operation("setVis", &BirthdayPop::setVis);
}

void BirthdayPop::setVis() {
    eventActive = IsRunning();
    // TimeLeft dereferences the selected event, so it may be called only once IsRunning has found
    // one.
    if (eventActive) text->SetText(TimeLeft());
    img->SetEnabled(eventActive);
    text->SetEnabled(eventActive);
}

void BirthdayPop::OnUpdate() {
    if (IsRunning() != eventActive) setVis();
}

bool BirthdayPop::IsRunning() const {
    return notActuallyBirthdayPop ? GameState::SelectedEvent != nullptr : Wardrobe::eventBuffActive(character);
}

std::string BirthdayPop::TimeLeft() const {
    if (!notActuallyBirthdayPop) return Wardrobe::eventDuration();
    // An ephemeral event has no time to count, so it gets a fixed word.
    return GameState::SelectedEvent->IsEphemeral() ? "INF" : Wardrobe::crownEventDuration();
}

}  // namespace vf
