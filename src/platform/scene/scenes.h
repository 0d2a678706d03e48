#pragma once

#include <string>

namespace vf {

/// Which scene is running, and the change to another. A scene is content/scenes/<name>.yaml.
class Scenes {
public:
    /// A load whose activation is held: the file and its pictures are read in the background meanwhile. While assets
    /// are still arriving (on the web) that reading waits for them, and so does the activated load: the scene comes
    /// once they are all in.
    class HeldLoad {
    public:
        explicit HeldLoad(std::string name);
        void Activate() const;

    private:
        std::string name;
    };

    static const std::string& Current();

    /// The scene changes as the next frame begins.
    static void Load(std::string name);
    [[nodiscard]] static HeldLoad LoadHeld(std::string name) { return HeldLoad(std::move(name)); }

    /// Makes the change that was asked for, if any. A broken scene throws `LoadError`.
    static void ApplyPendingLoad();
    /// Destroys every object and forgets any load under way.
    static void Unload();
};

}  // namespace vf
