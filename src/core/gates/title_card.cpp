/*
 * Animates the card through a single number, which Pose turns into alpha, fold and slide. PlayIn
 * runs on the gates being closed and PlayOut on those of the next scene, a different card, so each
 * needs its own Fill first.
 */
#include "core/gates/title_card.h"

#include <cmath>

#include "platform/locale/locale.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/tween/timeline.h"
#include "platform/tween/tween.h"

namespace vf {
namespace {

constexpr float kInTime = 0.3f, kReadingTime = 0.25f, kOutTime = 0.35f;
constexpr float kSlideDistance = 180;

void MoveAcross(Object& object, float x) { object.SetLocalPosition(Vec2(x, object.LocalPosition().y)); }

}  // namespace

void TitleCard::Describe(Schema<TitleCard>& s) {
    s.Field("group", &TitleCard::group);
    s.Field("titleLine", &TitleCard::titleLine);
    s.Field("makerLine", &TitleCard::makerLine);
}

void TitleCard::Fill(const std::string& title, const std::string& chartMaker) {
    titleLine->SetText(title);
    makerLine->SetText(Locale::Format("play.chart_by", chartMaker));
}

void TitleCard::PlayIn() {
    Owner().SetActive(true);
    // Ends any earlier movement, as two tweens would both be driving Pose.
    Tweens::Kill(this);
    Pose(-1);
    Tween(this).Unscaled().Value(-1, 0, kInTime, [this](float away) { Pose(away); }).Ease(Ease::OutCubic);
}

void TitleCard::PlayOut() {
    Owner().SetActive(true);
    Tweens::Kill(this);
    Pose(0);
    Tween(this)
        .Unscaled()
        .Wait(kReadingTime)
        .Value(0, 1, kOutTime, [this](float away) { Pose(away); })
        .Ease(Ease::InCubic)
        .OnComplete([this] { Owner().SetActive(false); });
}

// At 0.5 the card has half its alpha and three quarters of its height, with the title at 90 and
// the maker at -90.
void TitleCard::Pose(float away) {
    group->alpha = 1 - std::abs(away);
    Owner().SetLocalScale({1, 1 - away * away});
    MoveAcross(titleLine->Owner(), away * kSlideDistance);
    MoveAcross(makerLine->Owner(), -away * kSlideDistance);
}

}  // namespace vf
