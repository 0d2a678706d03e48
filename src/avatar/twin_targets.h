#pragma once

#include <optional>

#include "core/state/game_state.h"
#include "platform/base/math.h"

namespace vf {

/// One song's boss is a pair. There, this is the one of the two that a beam of that offset strikes.
inline std::optional<Vec2> TwinTarget(float laserOffset) {
    constexpr Vec2 kLeft{-1.475f, 8}, kRight{1.475f, 8};
    if (!GameState::IsSong("cot")) return std::nullopt;
    return laserOffset < 0 ? kLeft : kRight;
}

}  // namespace vf
