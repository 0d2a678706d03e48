/*
 * Refreshes the battle display from GameState on each update while there is a boss. The health
 * ratio passes through a gliding value before it is drawn, so the bar and the figures move
 * together and trail the real health by a moment. Nothing is written back to the game's state.
 */
#include "core/hud/game_ui.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <fmt/format.h>

#include "patterns/boss.h"
#include "platform/base/numbers.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"

namespace vf {
namespace {

/// Formats on the stack: the figures change with every hit.
template <class... Args>
void Print(Label& label, fmt::format_string<Args...> format, Args&&... args) {
    fmt::memory_buffer text;
    fmt::format_to(std::back_inserter(text), format, std::forward<Args>(args)...);
    label.SetText({text.data(), text.size()});
}

}  // namespace

void GameUI::BarSkin::Describe(Schema<BarSkin>& s) {
    s.Field("fill", &BarSkin::fill);
    s.Field("back", &BarSkin::back);
    s.Field("glow", &BarSkin::glow);
}

void GameUI::Describe(Schema<GameUI>& s) {
    s.Field("verseText", &GameUI::verseText);
    s.Field("healthText", &GameUI::healthText);
    s.Field("healthDecimalText", &GameUI::healthDecimalText);
    s.Field("enemyHealthbar", &GameUI::enemyHealthbar);
    s.Field("enemyHealthbarBack", &GameUI::enemyHealthbarBack);
    s.Field("enemyHealthbarGlow", &GameUI::enemyHealthbarGlow);
    s.Field("red", &GameUI::red);
    s.Field("green", &GameUI::green);
    s.Field("stars", &GameUI::stars);
    s.Field("failSprite", &GameUI::failSprite);
    s.Field("clearSprite", &GameUI::clearSprite);
    s.Field("silverSprite", &GameUI::silverSprite);
    s.Field("goldSprite", &GameUI::goldSprite);
}

void GameUI::OnUpdate() {
    if (!GameState::Boss) return;
    Print(*verseText, "VERSE {}", GameState::CurrentVerse + 1);
    if (const float maximum = GameState::Boss->MaxHealth(); maximum != 0) {
        const float ratio = GameState::Boss->Health() / maximum;
        // A new verse brings a new health ratio, which is shown at once instead of gliding over
        // from the old one. lastVerse starts empty, so the first pass jumps as well.
        if (std::exchange(lastVerse, GameState::CurrentVerse) != GameState::CurrentVerse) health.JumpTo(ratio);
        ShowHealth(health.Follow(ratio, Time::Delta()));
    } else {
        // A maximum of zero leaves no ratio to divide out, so dashes stand in for the figures
        // beside a full bar.
        ShowFigures("", "---", "--");
        ShowBar(green, 1);
    }
    ShowStars();
}

// A ratio of 0.734 reads -73.40 on the red bar. Once health is used up the sign turns: -0.05 reads
// +05.00, and the green bar fills by a twentieth.
void GameUI::ShowHealth(float ratio) {
    const bool emptied = ratio <= 0;
    const std::string percent = FormatNumber(std::abs(ratio) * 100, "00.00");
    const size_t point = percent.find('.');
    ShowFigures(emptied ? "+" : "-", percent.substr(0, point), percent.substr(point + 1));
    ShowBar(emptied ? green : red, std::abs(ratio));
}

void GameUI::ShowFigures(std::string_view sign, std::string_view whole, std::string_view decimals) {
    // The mspace tags give the digits one width, so the number does not shift about as it changes.
    Print(*healthText, "{}<mspace=7.0>{}</mspace>", sign, whole);
    Print(*healthDecimalText, ".<mspace=4.0>{}</mspace>", decimals);
}

void GameUI::ShowBar(const BarSkin& skin, float fill) {
    enemyHealthbar->sprite = skin.fill;
    enemyHealthbarBack->sprite = skin.back;
    enemyHealthbarGlow->sprite = skin.glow;
    // Only the bar stops at full; at a ratio of -1.2 the figures still read +120.00.
    enemyHealthbar->fill = enemyHealthbarGlow->fill = std::min(fill, 1.f);
}

void GameUI::ShowStars() {
    for (int verse = 0; verse < kMaxVerses; ++verse) {
        const Star star = GameState::VerseStar[verse];
        stars[verse]->sprite = PictureOf(star);
        // A verse already passed without a star shows the fail picture, the current one appears
        // once it has a star, and later ones stay hidden.
        stars[verse]->Owner().SetActive(star != Star::NONE || verse < GameState::CurrentVerse);
    }
}

const Sprite& GameUI::PictureOf(Star star) const {
    switch (star) {
        case Star::GOLD: return goldSprite;
        case Star::SILVER: return silverSprite;
        case Star::CLEAR: return clearSprite;
        default: return failSprite;
    }
}

}  // namespace vf
