#pragma once

#include <utility>

#include "platform/input/input.h"

namespace vf {

/// Something that acts as a finger, holding a touch id for as long as it is down.
class VirtualFinger {
public:
    /// -1 while it is up.
    int Id() const { return id; }
    bool IsDown() const { return id >= 0; }

    void Press(Vec2 position, Moment at = {}) {
        if (!IsDown() && (id = Input::FreeId()) >= 0) Input::Press(id, position, at);
    }
    void Move(Vec2 position, Moment at = {}) const {
        if (IsDown()) Input::Move(id, position, at);
    }
    void Release() {
        if (IsDown()) Input::Release(std::exchange(id, -1));
    }

private:
    int id = -1;
};

}  // namespace vf
