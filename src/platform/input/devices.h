#pragma once

namespace vf {

/// The window's events: touch screen, mouse and keyboard.
class Devices {
public:
    /// Feeds `Input` with what has happened, each event with its moment, and tells the scene when the window loses or
    /// regains the player. False once the player has asked to quit.
    static bool Poll();
};

}  // namespace vf
