#include "menus/song_select/wheel/wheel_entry.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "core/chart/chart.h"
#include "core/state/game_state.h"
#include "platform/base/numbers.h"
#include "platform/base/strings.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"
#include "progress/save/save_manager.h"
#include "progress/widgets/badges.h"

namespace vf {
namespace {

constexpr float kHighlightedAlpha = 0.8f;
constexpr float kPlainAlpha = 0.2f;
constexpr float kFaintGradeAlpha = 0.75f;

// An entry fades out on its way to this distance from the wheel's centre.
constexpr float kFadedHeight = 215;
constexpr float kFadeLength = 65;

constexpr int kFullOffset = 500;
constexpr float kOffsetPerSecond = 1500;

/// How far the title rises and the artist drops once they have fully parted, in the entry's units. A title on two
/// lines takes most of the entry's height: it rises only a little, and the artist passes under it.
struct Parting {
    float titleRise, artistDrop;
};
constexpr Parting kOneLine{5, 5}, kTwoLines{1.75f, 11};

const Parting& PartingOf(const Label& title) { return title.Layout().lines.size() > 1 ? kTwoLines : kOneLine; }

}  // namespace

std::string WheelRatingText(float rating) {
    if (rating - std::floor(rating) <= 0.1f) return FormatNumber(rating, "0");
    const std::string digits = FormatNumber(rating, "00.0");
    return fmt::format(R"({}<size="8">.{}</size>)", digits.substr(0, 2), digits[3]);
}

std::optional<WheelEntry::State> WheelEntry::State::Parse(std::string_view name) {
    const auto fields = Split(name, ';');
    if (fields.size() < 3) return std::nullopt;
    const auto slot = ParseInt(fields[0]), song = ParseInt(fields[1]), cycle = ParseInt(fields[2]);
    return slot && song && cycle ? std::optional(State{*slot, *song, *cycle}) : std::nullopt;
}

void WheelEntry::Describe(Schema<WheelEntry>& s) {
    s.Field("titles", &WheelEntry::titles);
    s.Field("artist", &WheelEntry::artist);
    s.Field("rating", &WheelEntry::rating);
    s.Field("bestGrade", &WheelEntry::bestGrade);
    s.Field("selection", &WheelEntry::selection);
    s.Field("locked", &WheelEntry::locked);
    s.Field("lockLine", &WheelEntry::lockLine);
    s.Field("crown", &WheelEntry::crown);
    s.Operation("Tap", &WheelEntry::Tap);
}

void WheelEntry::Assign(int slot, int song, int cycle) { SetState({slot, song, cycle, state.offset}); }

void WheelEntry::MoveTo(Vec2 position) {
    Owner().SetLocalPosition(position);
    Get<Group>()->alpha = Clamp01((kFadedHeight - std::abs(position.y)) / kFadeLength);
}

void WheelEntry::ShowSong(const OfferedSong& offered) {
    ShowTitle(offered.song->title);
    artist->SetText(offered.song->artist);
    // The lock's words lie inside the song's own plate, where its artist would be, so that no one takes them for the
    // next song's. The title of a locked song therefore stays parted from them.
    const bool isLocked = IsLockedByStory(offered.data->SongCode);
    locked->SetActive(isLocked);
    artist->Owner().SetActive(!isLocked);
    lockLine->SetLocalPosition(Vec2(lockLine->LocalPosition().x, -PartingOf(*shownTitle).artistDrop));
    crown->SetActive(IsCrowned(offered.data->SongCode));
    ShowChart(offered);
}

void WheelEntry::ShowTitle(const std::string& text) {
    // Squeezing would give each long title a size of its own, so each takes a step of the type scale instead.
    shownTitle = titles.back();
    for (const auto& label : titles) {
        label->SetText(text);
        if (label->Layout().scale == 1) {
            shownTitle = label;
            break;
        }
    }
    for (const auto& label : titles) label->Owner().SetActive(label == shownTitle);
}

void WheelEntry::ShowChart(const OfferedSong& offered) {
    rating->SetText(WheelRatingText(offered.song->ChartFor(GameState::CurrentDifficulty)->chartrating));
    const SongRecord* record = SaveManager::save.FindRecord(offered.data->SongCode, GameState::CurrentDifficulty);
    bestGrade->sprite = SmallGradeSprite(record ? record->Grade : Grade::NONE);
    // The lock's words reach into the grade's corner; a song that the story still locks has hardly been played.
    bestGrade->Owner().SetActive(bestGrade->sprite && !locked->IsActive());
}

void WheelEntry::SetHighlighted(bool on) {
    Get<Image>()->SetAlpha(on ? kHighlightedAlpha : kPlainAlpha);
    selection->Owner().SetActive(on);
}

void WheelEntry::SetGlow(float alpha) { selection->SetAlpha(alpha); }

void WheelEntry::StepLabels(bool parting) {
    const int step = CeilToInt(Time::Delta() * kOffsetPerSecond);
    const int offset = std::clamp(state.offset + (parting ? step : -step), 0, kFullOffset);
    SetState({state.slot, state.song, state.cycle, offset});

    const float share = static_cast<float>(offset) / kFullOffset;
    const Parting& apart = PartingOf(*shownTitle);
    shownTitle->Owner().SetLocalPosition(Vec2(0, (locked->IsActive() ? 1 : share) * apart.titleRise));
    artist->Owner().SetLocalPosition(Vec2(0, -share * apart.artistDrop));
    artist->SetAlpha(share);
    bestGrade->SetAlpha(Lerp(kFaintGradeAlpha, 1.f, share));
}

void WheelEntry::SetState(const State& newState) {
    if (newState == state) return;
    state = newState;
    Owner().name = fmt::format("{};{};{};{}", state.slot, state.song, state.cycle, state.offset);
}

}  // namespace vf
