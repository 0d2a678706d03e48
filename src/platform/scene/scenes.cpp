#include "platform/scene/scenes.h"

#include <future>
#include <optional>

#include "platform/render/sprite.h"
#include "platform/scene/object_builder.h"
#include "platform/scene/picture_walk.h"
#include "platform/scene/world.h"

namespace vf {
namespace {

std::string current;
std::optional<std::string> pending;

/// The background half of a held load, which gives the pictures that components declare, to be preloaded on the
/// game thread once it is done. Whatever it throws is thrown again by the load itself.
std::future<PictureWalk>& Preparation() {
    static std::future<PictureWalk> preparation;
    return preparation;
}

PictureWalk WalkScene(const std::string& name) {
    PictureWalk walk;
    walk.Walk(Blueprint::OfScene(name));
    return walk;
}

/// Preloads the declared pictures as soon as the background walk is done, while the gates are still closed.
void PreloadDeclaredWhenPrepared() {
    auto& preparation = Preparation();
    if (!preparation.valid() || preparation.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    try {
        preparation.get().RunDeclared();
    } catch (const LoadError&) {
        // The load reads the scene again and reports the fault itself.
    }
}

}  // namespace

Scenes::HeldLoad::HeldLoad(std::string scene) : name(std::move(scene)) {
    Preparation() = std::async(std::launch::async, WalkScene, name);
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
    if (!pending) return PreloadDeclaredWhenPrepared();
    const std::string name = *std::exchange(pending, {});
    Preparation() = {};
    const Blueprint& scene = Blueprint::OfScene(name);

    World::Clear(false);
    World::FreeDestroyed();
    current = name;
    Sprite::ReleaseUnless([&] {
        PictureWalk walk;
        walk.Walk(scene);
        walk.RunDeclared();
    });

    ObjectBuilder builder;
    for (const Blueprint& top : scene.children) builder.Create(top, {});
    builder.SetFields();
    builder.Wake();
}

}  // namespace vf
