#pragma once

#include <array>
#include <string>

#include "core/state/play_enums.h"
#include "platform/scene/component.h"

namespace vf {

class Image;
struct Song;

/// A chart's rating as rich text. Above 10 its first decimal shows, in small type.
std::string GetDifficultyRatingText(float rating);

/// The four difficulty buttons of a screen that leads into a battle.
class DifficultyRow final : public Component {
public:
    static void Describe(Schema<DifficultyRow>& s);

    /// Writes each chart's power and rating on its button.
    void ShowCharts(const Song& song);
    /// Lights the chosen button, and lets the others that the song offers react unless it is `locked`.
    void ShowChoice(const Song& song, Difficulty chosen, bool locked = false);

    /// The highlight of the chosen button, for the screen to make glow.
    Ref<Image> selected;

private:
    std::array<Ref<Object>, kDifficultyCount> difficultyButtons;
};

}  // namespace vf
