#include "menus/battle_setup/difficulty_row.h"

#include <cmath>

#include <fmt/core.h>

#include "core/chart/chart.h"
#include "core/chart/song.h"
#include "platform/base/numbers.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace vf {
namespace {

/// The alphas of a button's parts.
struct Look {
    float face, rating, power;
};

constexpr Look kChosen{1, 1, 1};
constexpr Look kOffered{0.3f, 0.8f, 0.5f};
constexpr Look kMissing{0.2f, 0.1f, 0.1f};

// The name fades with the rating, so three alphas cover four parts.
void Wear(const Object& button, Look look) {
    button.Get<Image>()->SetAlpha(look.face);
    button.Get<Label>("DiffNumber")->SetAlpha(look.rating);
    button.Get<Label>("PWTag")->SetAlpha(look.power);
    button.Get<Label>("Name")->SetAlpha(look.rating);
}

}  // namespace

std::string GetDifficultyRatingText(float rating) {
    if (rating <= 10 || rating - std::floor(rating) < 0.1f) return FormatNumber(rating, "0");
    // A rating of 12.5 gives "12.5", whose characters 0, 1 and 3 go into the markup; character 2
    // is the point. This relies on two digits before the point.
    const std::string digits = FormatNumber(rating, "00.0");
    // Two ones are so narrow that the point would touch them.
    const char* room = FloorToInt(rating) == 11 ? "  " : "";
    return fmt::format(
        R"({}<cspace="-8">{}<size="26">{}.</size><cspace="-2"><size="6">    </size><size="19">{}</size>)", digits[0],
        digits[1], room, digits[3]);
}

void DifficultyRow::Describe(Schema<DifficultyRow>& s) {
    s.Field("difficultyButtons", &DifficultyRow::difficultyButtons);
}

void DifficultyRow::ShowCharts(const Song& song) {
    for (int i = 0; i < kDifficultyCount; ++i) {
        const Object& button = *difficultyButtons[i];
        // A missing chart is stood in for by another, whose figures are not this difficulty's.
        const bool missing = song.dummy[i];
        button.Get<Label>("PWTag")->SetText(
            missing ? "" : "<size=12>PW</size>" + FormatNumber(song.charts[i]->chartPW, "000"));
        button.Get<Label>("DiffNumber")->SetText(missing ? "" : GetDifficultyRatingText(song.charts[i]->chartrating));
    }
}

void DifficultyRow::ShowChoice(const Song& song, Difficulty chosen, bool locked) {
    for (int i = 0; i < kDifficultyCount; ++i) {
        const Object& button = *difficultyButtons[i];
        const bool isChosen = Difficulty{i} == chosen;
        const bool offered = isChosen || (!song.dummy[i] && (i == 0 || song.title != "Tutorial"));
        Wear(button, isChosen ? kChosen : offered ? kOffered : kMissing);
        button.Get<Button>()->interactable = offered && !isChosen && !locked;
        button.Child("Locked").SetActive(offered && locked);
        button.Child("Selection").SetActive(isChosen && !locked);
        // While locked, `selected` keeps the highlight it had before.
        if (isChosen && !locked) selected = button.Get<Image>("Selection");
    }
}

}  // namespace vf
