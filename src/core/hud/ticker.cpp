/*
 * Builds the credits line of a song and keeps it scrolling. initTicker writes the same text into
 * both labels and starts a routine that sets them side by side a moment later; from then on
 * UpdateTicker shifts both by the time passed and sends whichever has left to the back. Placement
 * and scrolling both measure by TextWidth, so the gap fits the text.
 */
#include "core/hud/ticker.h"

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
/// How long after the credits are written the two copies are set in their places, in seconds.
constexpr float kPlacementDelay = 0.1f;

constexpr struct {
    const char *name, *color;
} kDifficulties[kDifficultyCount] = {
    {"Easy", "80F16C"}, {"Normal", "6C80F1"}, {"Hard", "F16C80"}, {"Overload", "808080"}};

}  // namespace

std::string TickerTextOf(const Song& song, Difficulty difficulty) {
    const auto& style = kDifficulties[static_cast<int>(difficulty)];
    const bool slumpage = difficulty == Difficulty::OVERLOAD && GameState::IsSong("nhh");
    const float rating = song.ChartFor(difficulty)->chartrating;
    // A rating of 12.5 lies 0.5 above its floor and is shown with a decimal; 12.05 lies within 0.1
    // and is shown as a whole number.
    const bool fractional = rating - std::floor(double{rating}) > 0.1;
    return fmt::format("{}     <color=#{}>{} {}</color>     {}", song.title, style.color,
                       slumpage ? "Slumpage" : style.name, FormatNumber(rating, fractional ? "00.0" : "0"),
                       song.artist);
}

void Ticker::Describe(Schema<Ticker>& s) {
    s.Field("tickerText", &Ticker::tickerText);
    s.Field("tickerText2", &Ticker::tickerText2);
}

void Ticker::initTicker() {
    tickerText->SetText(TickerTextOf(*GameState::CurrentSong, GameState::CurrentDifficulty));
    tickerText2->SetText(tickerText->Text());
    placement = Restart(placement, FixTickerPos());
}

float Ticker::TextWidth() const { return tickerText->Width() * tickerText->Owner().LocalScale().x; }

// Each copy that has gone out on the left comes back in behind the other, so the two follow each other round.
void Ticker::UpdateTicker() {
    // Both copies carry the same text, so the first one's width serves for either.
    const float width = TextWidth();
    const auto step = [&](Object& text, const Object& other) {
        Vec3 at = text.LocalPosition();
        at.x -= kUnitsPerSecond * Time::Delta();
        // With a width of 4, a copy that drops below -4 while the other stands at 0.3 goes to 0.3
        // + 4 + 0.3 = 4.6.
        if (at.x < -width) at.x = other.LocalPosition().x + width + kGap;
        text.SetLocalPosition(at);
    };
    step(tickerText->Owner(), tickerText2->Owner());
    step(tickerText2->Owner(), tickerText->Owner());
}

Routine Ticker::FixTickerPos() {
    co_await Seconds(kPlacementDelay);
    Object &first = tickerText->Owner(), &second = tickerText2->Owner();
    first.SetLocalPosition(Vec3(0, first.LocalPosition().y, 0));
    // The first copy must be in place by now, as the second takes its height and starting point
    // from it.
    second.SetLocalPosition(Vec3(TextWidth() + kGap, 0, 0) + first.LocalPosition());
}

}  // namespace vf
