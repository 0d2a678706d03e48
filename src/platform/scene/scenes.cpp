#include "platform/scene/scenes.h"

#include <future>
#include <optional>

#include "platform/render/sprite.h"
#include "platform/scene/object_builder.h"
#include "platform/scene/world.h"

namespace vf {
namespace {

std::string current;
std::optional<std::string> pending;

/// Starts decoding every picture that a value names.
void PreloadPictures(const Value& value) {
    if (value.IsText()) return Sprite::Find(value.AsText()).Preload();
    if (value.IsMap()) {
        for (const auto& entry : value.AsMap()) PreloadPictures(entry.value);
    } else {
        for (const Value& item : value.AsList()) PreloadPictures(item);
    }
}

void PreloadPictures(const Blueprint& blueprint) {
    PreloadPictures(blueprint.fields);
    for (const Blueprint& child : blueprint.children) PreloadPictures(child);
}

/// The background half of a held load. Whatever it throws is thrown again by the load itself.
std::future<void>& Preparation() {
    static std::future<void> preparation;
    return preparation;
}

}  // namespace

Scenes::HeldLoad::HeldLoad(std::string scene) : name(std::move(scene)) {
    Preparation() = std::async(std::launch::async, [scene = name] { PreloadPictures(Blueprint::OfScene(scene)); });
}

const std::string& Scenes::Current() { return current; }

void Scenes::Load(std::string name) { pending = std::move(name); }

void Scenes::Unload() {
    Preparation() = {};
    World::Clear(true);
    World::FreeDestroyed();
    current.clear();
    pending.reset();
}

void Scenes::ApplyPendingLoad() {
    if (!pending) return;
    const std::string name = *std::exchange(pending, {});
    Preparation() = {};
    const Blueprint& scene = Blueprint::OfScene(name);

    World::Clear(false);
    World::FreeDestroyed();
    current = name;
    Sprite::ReleaseUnless([&] { PreloadPictures(scene); });

    ObjectBuilder builder;
    for (const Blueprint& top : scene.children) builder.Create(top, {});
    builder.SetFields();
    builder.Wake();
}

}  // namespace vf
