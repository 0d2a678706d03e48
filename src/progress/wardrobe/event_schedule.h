#pragma once

namespace vf {

/// Registers the game's crown events and their runs with the wardrobe.
void RegisterCrownEvents();

}  // namespace vf
