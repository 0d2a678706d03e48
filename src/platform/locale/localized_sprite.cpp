/*
 * Refuses at load a picture that lacks either language, then puts the current language's sprite on
 * the renderer at waking and at each change of language.
 */
#include "platform/locale/localized_sprite.h"

#include "platform/scene/describe.h"

namespace vf {

LocalizedSprite Codec<LocalizedSprite>::Read(const Value& value, Object*) {
    const std::string name = value.AsText();
    for (const char* suffix : {".en", ".ja"})
        if (!name.empty() && !Sprite::Find(name + suffix))
            value.Fail(fmt::format("there is no sprite '{}{}'", name, suffix));
    return {name};
}

void SpriteLocalizer::Describe(Schema<SpriteLocalizer>& s) { s.Field("sprite", &SpriteLocalizer::sprite); }

void SpriteLocalizer::Show(LocalizedSprite picture) {
    sprite = std::move(picture);
    Get<SpriteRenderer>()->sprite = sprite.Get();
}

void SpriteLocalizer::OnWake() {
    Show(sprite);
    // Reads the member when the language changes, so a picture given later to `Show` is kept.
    Locale::changed.Listen(this, [this] { Show(sprite); });
}

}  // namespace vf
