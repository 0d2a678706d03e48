/*
 * Switches a list row between its playable and disabled looks, writes its name and fades its
 * background. Waking runs `Toggle` with the stored `Enabled`, so flag and visuals agree from the
 * start. Later changes belong in `Toggle` too, since assigning `Enabled` alone leaves the labels
 * and sprite as they were.
 */
#include "story/map/entry.h"

#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"

namespace vf {

void Entry::Describe(Schema<Entry>& s) {
    s.Field("Enabled", &Entry::Enabled);
    s.Field("ActiveEntry", &Entry::ActiveEntry);
    s.Field("DisabledEntry", &Entry::DisabledEntry);
    s.Field("Background", &Entry::Background);
    s.Field("ActiveText", &Entry::ActiveText);
    s.Field("DisabledText", &Entry::DisabledText);
    s.Field("DisplayName", &Entry::DisplayName);
    s.Field("DisplayNameJP", &Entry::DisplayNameJP);
    s.Field("Description", &Entry::Description);
    s.Field("DescriptionJP", &Entry::DescriptionJP);
    s.Field("ScriptName", &Entry::ScriptName);
    s.Operation("Toggle", &Entry::Toggle);
    s.Operation("SetDisplayName", &Entry::SetDisplayName);
    s.Operation("SetDisplayNameJP", &Entry::SetDisplayNameJP);
    s.Operation("setAlpha", &Entry::setAlpha);
}

void Entry::Toggle(bool e) {
    Enabled = e;
    ActiveText->Owner().SetActive(e);
    DisabledText->Owner().SetActive(!e);
    Background->sprite = e ? ActiveEntry : DisabledEntry;
}

void Entry::ShowName(const std::string& name, Font font) {
    // Both labels get the name, so a later `Toggle` can swap them without writing it again.
    for (const Ref<Label>& text : {ActiveText, DisabledText}) {
        text->font = font;
        text->SetText(name);
    }
}

// This replaces the whole colour, so a tint set on the background gives way to white.
void Entry::setAlpha(float a) { Background->color = kWhite.WithAlpha(a); }

}  // namespace vf
