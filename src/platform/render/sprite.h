#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/codec.h"
#include "platform/render/texture.h"

namespace vf {

/// A picture: a packaged one (see docs/art.md), or the whole of a texture. Cheap to copy; may be empty.
class Sprite {
public:
    struct Data {
        std::string name;
        std::shared_ptr<Texture> texture;
        /// `min` is the texture coordinate of the picture's bottom left corner, `max` that of its top right.
        Rect uv{{0, 1}, {1, 0}};
        /// In canvas pixels.
        Vec2 size{0};
        Vec2 pivot{0.5f};
        /// Left, bottom, right, top.
        Vec4 border{0};
        float pixelsPerUnit = 100;
    };

    Sprite() = default;
    Sprite(std::shared_ptr<Texture> texture, Vec2 size);

    /// Empty when there is no such picture. Safe on any thread.
    static Sprite Find(std::string_view name);
    /// Throws when there is no such picture.
    static Sprite Load(std::string_view name);
    /// Every picture whose name starts with `prefix`, in the order of their names.
    static std::vector<Sprite> AllStartingWith(std::string_view prefix);

    /// Starts decoding it in the background, so that its first drawing does not stall a frame.
    void Preload() const;
    bool IsReady() const;
    /// Hands one preloaded page whose decoding has finished to GL, so that drawing it later does not pay for that. For
    /// the start of each frame: one at a time keeps any frame from paying for many.
    static void UploadOnePreloaded();
    /// Frees the packaged pictures that `preload` does not preload.
    static void ReleaseUnless(const std::function<void()>& preload);
    /// Frees every packaged picture, once its decoding has finished.
    static void ReleaseAll();

    std::string_view Name() const { return data ? std::string_view(data->name) : ""; }
    /// In canvas pixels; zero when empty.
    Vec2 Size() const { return data ? data->size : Vec2(0); }

    /// At fractions from its bottom left; 1 unless it is packaged. The first call reads its page again.
    float AlphaAt(Vec2 fraction) const;
    /// Not for an empty sprite.
    const Data* operator->() const { return data.get(); }
    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Sprite&) const = default;

private:
    explicit Sprite(std::shared_ptr<const Data> data) : data(std::move(data)) {}

    std::shared_ptr<const Data> data;
};

template <>
struct Codec<Sprite> {
    static Sprite Read(const Value& value, Object*);
    static Value Write(const Sprite& sprite) { return sprite ? Value(sprite->name) : Value(); }
};

/// The frames of an animation. A scene gives a list of sprites, or the start that their names share.
struct Frames : std::vector<Sprite> {};

template <>
struct Codec<Frames> {
    static Frames Read(const Value& value, Object*);
    static Value Write(const Frames& frames);
};

}  // namespace vf
