#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "menus/song_select/song_offer.h"
#include "platform/scene/event.h"
#include "platform/scene/template.h"

namespace vf {

class WheelEntry;
struct Touch;

/// The wheel of songs, which the player drags, flicks or taps, or turns with the mouse wheel. Its screen steps it.
class SongWheel final : public Component {
public:
    static void Describe(Schema<SongWheel>& s);

    void Fill(std::vector<OfferedSong> offer);
    /// Chooses that song, or else the first, and glides to it from the top of the list.
    void OpenOn(const std::shared_ptr<SongData>& data);

    /// Null on an empty wheel.
    const OfferedSong* Chosen() const { return songs.empty() ? nullptr : &songs[selectedSongIndex]; }
    int ChosenIndex() const { return selectedSongIndex; }
    int ChosenSlot() const { return selectedButtonIndex; }
    SongRow Songs() const { return RowOf(songs); }
    /// The finger that drags it, if any.
    std::optional<int> Finger() const { return drag ? std::optional(drag->finger) : std::nullopt; }

    /// While `blocked` it lets go of the finger that drags it, and takes no other.
    void Step(bool blocked);
    /// The finger that is lifting off an entry has been dragging the wheel, and meant no tap.
    bool IsTapADrag() const;
    /// Chooses the entry of that name and brings it to the centre. False when the name is no entry's.
    bool Tap(std::string_view entryName);

    /// Brings the entries' ratings and grades up to date with the difficulty.
    void ShowCharts();
    void SetGlow(float alpha);

    /// An entry, given by its name, has been clicked.
    Event<std::string> onTapped;
    /// A drag or a flick has brought another song to the centre.
    Event<> onTurned;

    float currentScroll = 0, targetScroll = 0;
    /// It glides after a release, choosing each song that passes.
    bool beingFlicked = false;
    /// The opening song is in no slot yet, and gets its highlight when the wheel comes to rest.
    bool startupFailsafe = false;

private:
    /// Heights are in pixels.
    struct Drag {
        int finger;
        float startTime, startY, y;
    };

    void ReadTouches(bool blocked);
    void Grab(const Touch& touch);
    void Fling(const Touch& touch);
    void TurnByMouseWheel();
    bool Reaches(Vec2 pixel) const;
    void Scroll();
    void ComeToRest();
    void LayOut();
    void ChooseCentre();
    void Highlight(int slot);

    Template songButtonPrefab;
    /// Of the area that takes touches, which also reaches a little higher and lower, and to the screen's right edge.
    Vec2 size{0};

    std::vector<OfferedSong> songs;
    std::vector<Ref<WheelEntry>> entries;  ///< By slot; none without songs.
    int selectedSongIndex = 0, selectedButtonIndex = 0;
    std::optional<Drag> drag;
    /// Of the mouse wheel, not yet a whole song's turn.
    float notches = 0;
};

}  // namespace vf
