/*
 * Resolves sprite names to shared picture data, and steers the loading and freeing of the atlas
 * pages that hold the pixels. The index is read once, at the first lookup, and does not change
 * afterwards; sprites found in it point at its entries instead of copying them. Loading and
 * freeing work on whole pages, so sprites on one page become ready, or go, together. A sprite made
 * straight from another kind of texture has no page and passes through those calls untouched.
 */
#include "platform/render/sprite.h"

#include <array>
#include <map>

#include <fmt/core.h>

#include "platform/assets/assets.h"
#include "platform/base/numbers.h"
#include "platform/base/strings.h"
#include "platform/render/atlas_page.h"

namespace vf {
namespace {

/// The index that the content build writes: a line for each sprite with its name, its page and sixteen numbers.
struct Index {
    Index() {
        const std::string text = Assets::Read("art/index.tsv");
        for (const std::string_view line : Split(text, '\n'))
            if (const auto columns = Split(line, '\t'); columns.size() == 3) Add(columns[0], columns[1], columns[2]);
    }

    // Throws when a word is not a number; numbers missing from the end stay 0.
    void Add(std::string_view name, std::string_view file, std::string_view numbers) {
        std::array<float, 16> n{};
        std::ranges::transform(Split(numbers, ' '), n.begin(), [](auto word) { return ParseFloat(word).value(); });
        const auto [pageWidth, pageHeight, x, y, columns, rows, width, height, pivotX, pivotY, left, bottom, right, top,
                    pixelsPerUnit, repeat] = n;

        // Sprites that name the same file share one page, whose size and repeat come from the
        // first such line.
        auto& page = pages[std::string(file)];
        if (!page) page = std::make_shared<AtlasPage>(std::string(file), pageWidth, pageHeight, repeat != 0);
        const Vec2 pageSize(pageWidth, pageHeight);
        // Rows count from the page's top, so the bottom left corner has the larger v. On a 200 x
        // 100 page, x 20, y 10, 40 columns and 30 rows give uv (0.1, 0.4) to (0.3, 0.1).
        sprites[std::string(name)] = std::make_shared<Sprite::Data>(Sprite::Data{
            .name = std::string(name),
            .texture = page,
            .uv = {Vec2(x, y + rows) / pageSize, Vec2(x + columns, y) / pageSize},
            .size = {width, height},
            .pivot = {pivotX, pivotY},
            .border = {left, bottom, right, top},
            .pixelsPerUnit = pixelsPerUnit,
        });
    }

    std::map<std::string, std::shared_ptr<AtlasPage>> pages;
    // `std::less<>` allows lookups by `string_view` without building a string, and the sorted
    // order is what `AllStartingWith` walks.
    std::map<std::string, std::shared_ptr<const Sprite::Data>, std::less<>> sprites;
};

const Index& Packaged() {
    static const Index index;
    return index;
}

// Null for an empty sprite and for one whose texture is not an atlas page.
AtlasPage* PageOf(const Sprite& sprite) { return sprite ? dynamic_cast<AtlasPage*>(sprite->texture.get()) : nullptr; }

}  // namespace

Sprite::Sprite(std::shared_ptr<Texture> texture, Vec2 size)
    : data(std::make_shared<Data>(Data{.texture = std::move(texture), .size = size})) {}

Sprite Sprite::Find(std::string_view name) {
    const auto found = Packaged().sprites.find(name);
    return found == Packaged().sprites.end() ? Sprite() : Sprite(found->second);
}

Sprite Sprite::Load(std::string_view name) { return Codec<Sprite>::Read(std::string(name), nullptr); }

std::vector<Sprite> Sprite::AllStartingWith(std::string_view prefix) {
    const auto& sprites = Packaged().sprites;
    std::vector<Sprite> found;
    // Names with a common start are neighbours in the map. For "walk" among wait, walk1, walk2 and
    // wave, it begins at walk1 and stops at wave.
    for (auto each = sprites.lower_bound(prefix); each != sprites.end() && each->first.starts_with(prefix); ++each)
        found.push_back(Sprite(each->second));
    return found;
}

void Sprite::Preload() const {
    if (AtlasPage* page = PageOf(*this)) page->Preload();
}

bool Sprite::IsReady() const {
    AtlasPage* page = PageOf(*this);
    return !page || page->IsReady();
}

float Sprite::AlphaAt(Vec2 fraction) const {
    AtlasPage* page = PageOf(*this);
    return page ? page->AlphaAt(data->uv.At(fraction)) : 1;
}

void Sprite::UploadOnePreloaded() {
    for (const auto& [file, page] : Packaged().pages)
        if (page->UploadIfDecoded()) return;
}

// The order matters: old interest is dropped on every page first, so that what `preload` asks for
// is the only interest left when the pages are released.
void Sprite::ReleaseUnless(const std::function<void()>& preload) {
    for (const auto& [file, page] : Packaged().pages) page->ForgetInterest();
    preload();
    for (const auto& [file, page] : Packaged().pages) page->ReleaseUnlessWanted();
}

void Sprite::ReleaseAll() {
    ReleaseUnless([] {});
}

Sprite Codec<Sprite>::Read(const Value& value, Object*) {
    if (value.IsNull()) return {};
    Sprite sprite = Sprite::Find(value.AsText());
    if (!sprite) value.Fail(fmt::format("there is no sprite '{}'", value.AsText()));
    return sprite;
}

Frames Codec<Frames>::Read(const Value& value, Object*) {
    Frames frames;
    if (value.IsText()) {
        frames = {Sprite::AllStartingWith(value.AsText())};
        if (frames.empty()) value.Fail(fmt::format("no sprite's name starts with '{}'", value.AsText()));
    } else {
        // An empty list is accepted, unlike a prefix that matches nothing, and a null in the list
        // becomes an empty frame.
        for (const Value& name : value.AsList()) frames.push_back(Codec<Sprite>::Read(name, nullptr));
    }
    return frames;
}

// The prefix is not kept: frames that were read from one are written as a list of names.
Value Codec<Frames>::Write(const Frames& frames) {
    Value names = Value::List();
    for (const Sprite& frame : frames) names.Add(Codec<Sprite>::Write(frame));
    return names;
}

}  // namespace vf
