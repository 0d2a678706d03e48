#include "platform/scene/scenes.h"

#include <future>
#include <optional>

#include "platform/assets/assets.h"
#include "platform/base/background.h"
#include "platform/render/sprite.h"
#include "platform/scene/object_builder.h"
#include "platform/scene/picture_walk.h"
#include "platform/scene/world.h"

namespace vf {
namespace {

std::string current;
std::optional<std::string> pending;
/// Whether the pending load is a held one, which waits for the assets that are still arriving.
bool pendingIsHeld = false;
/// The scene of a held load whose background reading waits for them, and whether that reading began late.
std::optional<std::string> walkToCome;
bool walkedLate = false;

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

bool Preparing() {
    auto& preparation = Preparation();
    return preparation.valid() && preparation.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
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
    if (Assets::Arriving()) {
        walkToCome = name;
        return;
    }
    Preparation() = RunInBackground([name = name] { return WalkScene(name); });
}

void Scenes::HeldLoad::Activate() const {
    Load(name);
    pendingIsHeld = true;
}

const std::string& Scenes::Current() { return current; }

void Scenes::Load(std::string name) {
    pending = std::move(name);
    pendingIsHeld = false;
}

void Scenes::Unload() {
    Preparation() = {};
    walkToCome.reset();
    walkedLate = false;
    World::Clear(true);
    World::FreeDestroyed();
    current.clear();
    pending.reset();
}

void Scenes::ApplyPendingLoad() {
    if (walkToCome && !Assets::Arriving()) {
        Preparation() = RunInBackground([name = *std::exchange(walkToCome, {})] { return WalkScene(name); });
        walkedLate = true;
    }
    // A held load that waited for the assets is read in the background once they are in, as the others are while
    // the gates close, and comes when that is done: decoding a scene's pictures all at once on this thread would wait
    // for more threads than the page may have started.
    if (pending && pendingIsHeld && (walkToCome || (walkedLate && Preparing()))) return;
    if (!pending) return PreloadDeclaredWhenPrepared();
    walkedLate = false;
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
