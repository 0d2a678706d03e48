#pragma once

#include <string>

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace vf {

enum class LookDirection { Center, Left, Right };

inline EnumNames Describe(LookDirection) {
    return {{"center", LookDirection::Center}, {"left", LookDirection::Left}, {"right", LookDirection::Right}};
}

/// What the stage needs of a character. The stage places its object; durations are in seconds, and run on by
/// themselves.
class CharacterActor : public Component {
public:
    /// Loads the art of the speaker `id`, and leaves the character hidden. Throws when there is none.
    virtual void InitializeAsync(const std::string& id) = 0;

    virtual void SetAppearance(const std::string& expression) = 0;
    virtual void SetLookDirection(LookDirection direction) = 0;
    virtual void ChangeVisibilityAsync(bool on, float duration) = 0;
    /// `intensity` runs from 0 to 1.
    virtual void BlurAsync(float duration, float intensity) = 0;
    virtual Color GetBehaviourTintColor() const = 0;
    virtual void SetBehaviourTintColor(Color tint) = 0;
    /// Whether the mouth moves with the character's lines.
    virtual void AllowLipSync(bool active) = 0;
};

}  // namespace vf
