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
constexpr float kUnitsPerOffset = 0.01f;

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
    s.Field("title", &WheelEntry::title);
    s.Field("artist", &WheelEntry::artist);
    s.Field("rating", &WheelEntry::rating);
    s.Field("bestGrade", &WheelEntry::bestGrade);
    s.Field("selection", &WheelEntry::selection);
    s.Field("locked", &WheelEntry::locked);
    s.Field("crown", &WheelEntry::crown);
    s.Operation("Tap", &WheelEntry::Tap);
}

void WheelEntry::Assign(int slot, int song, int cycle) { SetState({slot, song, cycle, state.offset}); }

void WheelEntry::MoveTo(Vec2 position) {
    Owner().SetLocalPosition(position);
    Get<Group>()->alpha = Clamp01((kFadedHeight - std::abs(position.y)) / kFadeLength);
}

void WheelEntry::ShowSong(const OfferedSong& offered) {
    title->SetText(offered.song->title);
    artist->SetText(offered.song->artist);
    locked->SetActive(IsLockedByStory(offered.data->SongCode));
    crown->SetActive(IsCrowned(offered.data->SongCode));
    ShowChart(offered);
}

void WheelEntry::ShowChart(const OfferedSong& offered) {
    rating->SetText(WheelRatingText(offered.song->ChartFor(GameState::CurrentDifficulty)->chartrating));
    const SongRecord* record = SaveManager::save.FindRecord(offered.data->SongCode, GameState::CurrentDifficulty);
    bestGrade->sprite = SmallGradeSprite(record ? record->Grade : Grade::NONE);
    bestGrade->Owner().SetActive(static_cast<bool>(bestGrade->sprite));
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

    const float y = static_cast<float>(offset) * kUnitsPerOffset, share = static_cast<float>(offset) / kFullOffset;
    title->Owner().SetLocalPosition(Vec2(0, y));
    artist->Owner().SetLocalPosition(Vec2(0, -y));
    artist->SetAlpha(share);
    bestGrade->SetAlpha(Lerp(kFaintGradeAlpha, 1.f, share));
}

void WheelEntry::SetState(const State& newState) {
    if (newState == state) return;
    state = newState;
    Owner().name = fmt::format("{};{};{};{}", state.slot, state.song, state.cycle, state.offset);
}

}  // namespace vf
