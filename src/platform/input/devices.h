#pragma once

namespace vf {

/// The window's events: touch screen, mouse and keyboard.
class Devices {
public:
    /// Feeds `Input` with what has happened, each event with its moment, and tells the scene when the window loses or
    /// regains the player. False once the player has asked to quit.
    static bool Poll();

    /// Whether the player has left the game (another window or tab in front, or the phone locked). Cancels every finger
    /// and key on leaving, and tells the scene of each change.
    static void SetAway(bool away);
};

}  // namespace vf
