#include "core/hud/ticker.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "core/chart/chart.h"
#include "core/state/game_state.h"
#include "platform/base/numbers.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/time/time.h"

namespace vf {
namespace {

constexpr float kUnitsPerSecond = 0.25f, kGap = 0.3f;

constexpr struct {
    const char *name, *color;
} kDifficulties[kDifficultyCount] = {
    {"Easy", "80F16C"}, {"Normal", "6C80F1"}, {"Hard", "F16C80"}, {"Overload", "808080"}};

}  // namespace

std::string TickerTextOf(const Song& song, Difficulty difficulty) {
    const auto& style = kDifficulties[static_cast<int>(difficulty)];
    const bool slumpage = difficulty == Difficulty::OVERLOAD && GameState::IsSong("nhh");
    const float rating = song.ChartFor(difficulty)->chartrating;
    const bool fractional = rating - std::floor(double{rating}) > 0.1;
    return fmt::format("{}     <color=#{}>{} {}</color>     {}", song.title, style.color,
                       slumpage ? "Slumpage" : style.name, FormatNumber(rating, fractional ? "00.0" : "0"),
                       song.artist);
}

void Ticker::Describe(Schema<Ticker>& s) {
    s.Field("tickerText", &Ticker::tickerText);
    s.Field("tickerText2", &Ticker::tickerText2);
    s.Field("windowWidth", &Ticker::windowWidth);
}

void Ticker::initTicker() {
    tickerText->SetText(TickerTextOf(*GameState::CurrentSong, GameState::CurrentDifficulty));
    tickerText2->SetText(tickerText->Text());
}

void Ticker::UpdateTicker() {
    const float period = std::max(tickerText->Width() * tickerText->Owner().LocalScale().x + kGap, windowWidth);
    scrolled = Repeat(scrolled + kUnitsPerSecond * Time::Delta(), period);
    tickerText->Owner().SetLocalPosition(Vec2(-scrolled, 0));
    tickerText2->Owner().SetLocalPosition(Vec2(period - scrolled, 0));
}

}  // namespace vf
