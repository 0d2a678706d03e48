#pragma once

#include <string>

#include "platform/scene/event.h"

namespace vf {

/// When a scene change clears the per-song state (`GameState::Reset`).
enum class SongState { ClearFirst, ClearLast, Keep };

struct SceneChangeOptions {
    /// The gates show the current song's title instead of the logo.
    bool titleCard = false;
    bool hideBanner = true;
    SongState songState = SongState::ClearFirst;
};

/// The one way from scene to scene: the gates close, the next scene loads behind them, and takes over once they are
/// shut.
class SceneChange {
public:
    /// Does nothing when this scene is already being left. It lets time run again if play was paused.
    static void Begin(std::string scene, SceneChangeOptions options = {});

    /// This scene is being left.
    static bool IsUnderWay();
    /// Controls that change scene or start play ignore input: the scene is being left, or has not been shown yet.
    static bool BlocksInput();

    /// Raised for the adverts, whose banner must not outstay its screen.
    static inline Event<> onHideBanner;
};

}  // namespace vf
