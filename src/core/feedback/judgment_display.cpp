/*
 * Shows the latest judgment as a word with a combo count and a star, all driven by one `Flash`.
 * `Display` picks the contents and restarts the flash, and each update advances it and redraws
 * until it has run out.
 */
#include "core/feedback/judgment_display.h"

#include <algorithm>

#include "core/state/game_state.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/time/time.h"

namespace vf {
namespace {

// The star reaches full size after 0.2 seconds, when the flash has already begun to fade and its
// alpha is down to 0.75.
constexpr float kStarGrowthPerSecond = 2, kStarScale = 0.4f;

}  // namespace

void JudgmentDisplay::Describe(Schema<JudgmentDisplay>& s) {
    s.Field("judgment", &JudgmentDisplay::judgment);
    s.Field("star", &JudgmentDisplay::star);
    s.Field("combo", &JudgmentDisplay::combo);
    s.Field("ok", &JudgmentDisplay::ok);
    s.Field("sRadiant", &JudgmentDisplay::sRadiant);
    s.Field("radiant", &JudgmentDisplay::radiant);
    s.Field("spark", &JudgmentDisplay::spark);
    s.Field("miss", &JudgmentDisplay::miss);
    s.Operation("Display", &JudgmentDisplay::Display);
}

void JudgmentDisplay::Display(Judgment shown) {
    judgment->sprite = WordFor(shown);
    // The count is read once, so the combo must be up to date before this call.
    combo->SetText(std::to_string(GameState::Combo()));
    showCombo = shown != Judgment::MISS;
    // Relies on the order of the `Judgment` values.
    showStar = shown >= Judgment::S_RADIANT;
    flash.Begin();
    Show();
}

const Sprite& JudgmentDisplay::WordFor(Judgment shown) const {
    switch (shown) {
        case Judgment::OK: return ok;
        case Judgment::S_RADIANT: return sRadiant;
        case Judgment::RADIANT: return radiant;
        case Judgment::SPARK: return spark;
        case Judgment::MISS: return miss;
        // Other judgments keep the word that was shown last.
        default: return judgment->sprite;
    }
}

void JudgmentDisplay::OnUpdate() {
    if (!flash.IsRunning()) return;
    flash.Advance(Time::Delta());
    // Also drawn in the update that passes the end, which leaves the alpha at 0.
    Show();
}

// Before the first judgment the elapsed time is infinite, so the alpha clamps to 0 and nothing is
// visible.
void JudgmentDisplay::Show() {
    const float alpha = flash.Alpha();
    judgment->SetAlpha(alpha);
    combo->SetAlpha(showCombo ? alpha : 0);
    star->SetAlpha(showStar ? alpha : 0);
    star->Owner().SetLocalScale(std::min(flash.Elapsed() * kStarGrowthPerSecond, kStarScale));
}

}  // namespace vf
