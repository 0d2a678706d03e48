#pragma once

#include <array>

#include "core/state/play_enums.h"
#include "platform/scene/component.h"

namespace vf {

class Image;

/// The developer song select's row of difficulties.
class DifficultySelect final : public Component {
public:
    static void Describe(Schema<DifficultySelect>& s);

    void ChangeDifficulty(int newDifficulty);

private:
    std::array<Ref<Image>, kDifficultyCount> difficultyButtons;
};

}  // namespace vf
