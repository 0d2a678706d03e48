#pragma once

#include "platform/locale/locale.h"
#include "platform/render/sprite_renderer.h"

namespace vf {

/// A picture with words in it: the sprites "<name>.en" and "<name>.ja".
struct LocalizedSprite {
    std::string name;

    Sprite Get() const { return Sprite::Find(name + "." + Locale::Current()); }
};

template <>
struct Codec<LocalizedSprite> {
    static LocalizedSprite Read(const Value& value, Object*);
    static Value Write(const LocalizedSprite& sprite) { return sprite.name; }
};

/// Keeps the `SpriteRenderer` or `Image` on its object showing a picture in the current language.
class SpriteLocalizer final : public Component {
public:
    static void Describe(Schema<SpriteLocalizer>& s);

    void Show(LocalizedSprite picture);

private:
    void OnWake() override;

    LocalizedSprite sprite;
};

}  // namespace vf
