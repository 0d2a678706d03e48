#include "menus/song_select/wheel/song_wheel.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "core/state/game_state.h"
#include "menus/song_select/wheel/wheel_entry.h"
#include "menus/song_select/wheel/wheel_geometry.h"
#include "platform/input/input.h"
#include "platform/render/draw_queue.h"
#include "platform/render/screen.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"

namespace vf {
namespace {

/// The touch area's height over the wheel's.
constexpr float kReachFactor = 1.1f;

// A touch that moves more pixels than this, or lasts more seconds, is no tap.
constexpr float kTapSlop = 20;
constexpr float kTapSeconds = 0.2f;

/// A flick goes this many times as far as the finger did in its last frame.
constexpr float kFlingFactor = 10;
// A glide covers this many times the distance left in a second, and never reckons with less than the least distance.
constexpr float kGlideRate = 6;
constexpr float kLeastGlideDistance = 10;

}  // namespace

void SongWheel::Describe(Schema<SongWheel>& s) {
    s.Field("songButtonPrefab", &SongWheel::songButtonPrefab);
    s.Field("size", &SongWheel::size);
    s.Field("selectedButtonIndex", &SongWheel::selectedButtonIndex);
    s.Field("currentScroll", &SongWheel::currentScroll);
    s.Field("targetScroll", &SongWheel::targetScroll);
}

void SongWheel::Fill(std::vector<OfferedSong> offer) {
    if (offer.empty()) return;
    // The wheel takes its songs only once all its entries stand, so that an entry that fails to load leaves it empty
    // rather than stepping entries it does not have.
    std::vector<Ref<WheelEntry>> made;
    for (int slot = 0; slot < wheel::kSlots; ++slot) {
        const Ref<WheelEntry> entry = made.emplace_back(songButtonPrefab.Instantiate(Owner()).Get<WheelEntry>());
        entry->onTapped.Listen(this, [this](std::string name) { onTapped(std::move(name)); });
    }
    entries = std::move(made);
    songs = std::move(offer);
    LayOut();
}

void SongWheel::OpenOn(const std::shared_ptr<SongData>& data) {
    if (songs.empty()) return;
    const auto found = std::ranges::find(songs, data, &OfferedSong::data);
    selectedSongIndex = found == songs.end() ? 0 : static_cast<int>(found - songs.begin());
    targetScroll = wheel::ScrollTo(selectedSongIndex, 0);
    startupFailsafe = selectedSongIndex >= wheel::kSlots;
    if (!startupFailsafe) Highlight(selectedSongIndex);
}

void SongWheel::Step(bool blocked) {
    if (songs.empty()) return;
    ReadTouches(blocked);
    currentScroll == targetScroll ? ComeToRest() : Scroll();
    const bool resting = currentScroll == targetScroll && !drag;
    for (int slot = 0; slot < wheel::kSlots; ++slot) entries[slot]->StepLabels(resting && slot == selectedButtonIndex);
}

bool SongWheel::IsTapADrag() const {
    return drag && (std::abs(drag->y - drag->startY) > kTapSlop || Time::Now() - drag->startTime > kTapSeconds);
}

bool SongWheel::Tap(std::string_view entryName) {
    const auto tapped = WheelEntry::State::Parse(entryName);
    if (!tapped || tapped->slot < 0 || tapped->slot >= std::ssize(entries)) return false;
    selectedSongIndex = wheel::SongAt(tapped->slot, tapped->cycle, static_cast<int>(songs.size()));
    Highlight(tapped->slot);
    targetScroll = wheel::ScrollTo(tapped->slot, tapped->cycle);
    // The finger's lifting must not count as a flick, which would choose every song on the way.
    drag.reset();
    beingFlicked = false;
    return true;
}

void SongWheel::ShowCharts() {
    for (const auto& entry : entries) entry->ShowChart(songs[entry->GetState().song]);
}

void SongWheel::SetGlow(float alpha) {
    if (!entries.empty()) entries[selectedButtonIndex]->SetGlow(alpha);
}

void SongWheel::ReadTouches(bool blocked) {
    if (GameState::GatesClosed) return drag.reset();
    bool held = false;
    for (const Touch& touch : Input::Touches()) {
        const bool usable = !blocked && Reaches(touch.position);
        if (!drag) {
            if (touch.phase != TouchPhase::Began || !usable) continue;
            Grab(touch);
            held = true;
        } else if (touch.id == drag->finger) {
            held = usable && !touch.IsOver();
            if (!held) return Fling(touch);
            targetScroll = currentScroll + touch.position.y - std::exchange(drag->y, touch.position.y);
        }
    }
    if (!held) drag.reset();
    if (!drag && !blocked) TurnByMouseWheel();
}

// A notch is a song, the way a finger would flick it: the wheel glides there and chooses each song on the way. A
// touch pad's fractions of a notch add up.
void SongWheel::TurnByMouseWheel() {
    notches += Input::Wheel();
    const float whole = std::trunc(notches);
    if (whole == 0) return;
    notches -= whole;
    targetScroll = wheel::Snap(targetScroll) - whole * wheel::kSpacing;
    beingFlicked = true;
}

void SongWheel::Grab(const Touch& touch) {
    drag = Drag{touch.id, Time::Now(), touch.position.y, touch.position.y};
    targetScroll = currentScroll;
    ChooseCentre();
}

void SongWheel::Fling(const Touch& touch) {
    targetScroll = wheel::Snap(targetScroll + kFlingFactor * (touch.position.y - drag->y));
    beingFlicked = true;
    drag.reset();
}

bool SongWheel::Reaches(Vec2 pixel) const {
    const Vec2 centre = ToScreen(Owner()).origin;
    return pixel.x >= centre.x - size.x / 2 && pixel.x <= Screen::kWidth &&
           std::abs(pixel.y - centre.y) <= size.y / 2 * kReachFactor;
}

void SongWheel::Scroll() {
    const float distance = std::max(std::abs(targetScroll - currentScroll), kLeastGlideDistance);
    currentScroll =
        drag ? targetScroll : MoveTowards(currentScroll, targetScroll, Time::Delta() * kGlideRate * distance);
    LayOut();
    if (drag || beingFlicked) ChooseCentre();
}

void SongWheel::ComeToRest() {
    beingFlicked = false;
    if (startupFailsafe) Highlight(wheel::CentreSlot(currentScroll));
}

void SongWheel::LayOut() {
    for (int slot = 0; slot < wheel::kSlots; ++slot) {
        WheelEntry& entry = *entries[slot];
        const auto [position, cycle] = wheel::Place(slot, currentScroll);
        const int song = wheel::SongAt(slot, cycle, static_cast<int>(songs.size()));
        if (entry.GetState().slot != slot || entry.GetState().song != song) entry.ShowSong(songs[song]);
        entry.Assign(slot, song, cycle);
        entry.MoveTo(position);
    }
}

void SongWheel::ChooseCentre() {
    const int slot = wheel::CentreSlot(currentScroll);
    const int song = entries[slot]->GetState().song;
    if (slot == selectedButtonIndex && song == selectedSongIndex) return;
    selectedSongIndex = song;
    Highlight(slot);
    onTurned();
}

void SongWheel::Highlight(int slot) {
    entries[std::exchange(selectedButtonIndex, slot)]->SetHighlighted(false);
    entries[slot]->SetHighlighted(true);
    startupFailsafe = false;
}

}  // namespace vf
