#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "menus/song_select/song_offer.h"
#include "platform/scene/event.h"

namespace vf {

class Image;
class Label;

/// A chart's rating as rich text for the wheel.
std::string WheelRatingText(float rating);

/// One slot of the song wheel.
class WheelEntry final : public Component {
public:
    /// What its object's name says, as "slot;song;cycle;offset".
    struct State {
        static std::optional<State> Parse(std::string_view name);

        int slot = 0, song = 0, cycle = 0;
        int offset = 0;  ///< How far the title and the artist have parted, from 0 to 500.

        bool operator==(const State&) const = default;
    };

    static void Describe(Schema<WheelEntry>& s);

    const State& GetState() const { return state; }
    void Assign(int slot, int song, int cycle);
    void MoveTo(Vec2 position);
    void ShowSong(const OfferedSong& offered);
    /// The rating and the best grade at the current difficulty.
    void ShowChart(const OfferedSong& offered);

    void SetHighlighted(bool on);
    void SetGlow(float alpha);
    /// Moves a frame's way towards showing the artist below the title, or towards the title alone.
    void StepLabels(bool parting);

    /// With its object's name.
    Event<std::string> onTapped;

private:
    void OnWake() override { shownTitle = titles.front(); }
    void Tap() { onTapped(Owner().name); }
    void ShowTitle(const std::string& text);
    void SetState(const State& newState);

    /// Styles of the title, from the largest: the first that shows it unsqueezed is the one shown, else the last.
    std::vector<Ref<Label>> titles;
    Ref<Label> shownTitle, artist, rating;
    Ref<Image> bestGrade, selection;
    /// `lockLine` is the lock's words, which a locked song shows in its artist's place.
    Ref<Object> locked, lockLine, crown;
    State state{.slot = -1};
};

}  // namespace vf
