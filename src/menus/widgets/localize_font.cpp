/*
 * Sets a label's font, line spacing and Japanese colours from the current locale, both when the
 * component is enabled and whenever the locale changes.
 */
#include "menus/widgets/localize_font.h"

#include "platform/scene/describe.h"

namespace vf {

void LocalizeFont::Describe(Schema<LocalizeFont>& s) {
    s.Field("defaultFont", &LocalizeFont::defaultFont);
    s.Field("jpFont", &LocalizeFont::jpFont);
    s.Field("jpMaterial", &LocalizeFont::jpMaterial);
    s.Field("jpSpacingDiff", &LocalizeFont::jpSpacingDiff);
    s.Field("alwaysJP", &LocalizeFont::alwaysJP);
    s.Operation("ChangeHandler", &LocalizeFont::ChangeHandler);
}

void LocalizeFont::OnEnable() {
    Locale::changed.Listen(this, [this] { ChangeHandler(Locale::Current()); });
    // A change made while this was disabled went unheard, so the label catches up here.
    ChangeHandler(Locale::Current());
}

void LocalizeFont::ChangeHandler(std::string_view locale) {
    const bool japanese = alwaysJP || locale == "ja";
    Label& label = *Get<Label>();
    label.font = japanese ? jpFont : defaultFont;
    // Counted from the spacing stored at wake, so repeated changes don't add up.
    label.lineSpacing = baseSpacing + (japanese ? jpSpacingDiff : 0);
    if (!japanese || !jpMaterial) return;
    // Keeps the label's own alpha, so that a fade in progress isn't undone.
    label.color = jpMaterial->face.WithAlpha(label.color.a);
    label.outlineColor = jpMaterial->outline;
}

}  // namespace vf
