/*
 * Sets up a rock for a note and later blows it up. Init resets everything that Explode changes, so
 * one object can serve note after note. After Explode the rock is no longer alive, but its object
 * stays active until the explosion has played out.
 */
#include "minigame/actors/rock.h"

#include <array>

#include "minigame/rules/quantisation.h"
#include "minigame/stage/stage_clock.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

struct Colors {
    Color rock, flame, embers;
};

/// By `Quantisation`.
constexpr std::array<Colors, 5> kColors{{
    {{1, 0, 0}, {1, 0, 0}, {1, 0.5f, 0, 0}},
    {{0, 0, 1}, {0, 0, 1}, {0, 1, 1, 0}},
    {{0.7f, 0, 1}, {0.5f, 0, 1}, {1, 0, 0.5f, 0}},
    {{1, 1, 0}, {1, 1, 0}, {1, 1, 0, 0}},
    {{1, 0.5f, 0}, {1, 0.5f, 0}, {1, 0.5f, 0, 0}},
}};

}  // namespace

void Mawaru_Rock::Describe(Schema<Mawaru_Rock>& s) {
    s.Field("rock", &Mawaru_Rock::rock);
    s.Field("explo", &Mawaru_Rock::explo);
    s.Field("fire", &Mawaru_Rock::fire);
    s.Field("parentBeat", &Mawaru_Rock::parentBeat);
    s.Field("col", &Mawaru_Rock::col);
    s.Field("alive", &Mawaru_Rock::alive);
    s.Operation("Explode", &Mawaru_Rock::Explode);
}

void Mawaru_Rock::Init(float beat, int lane) {
    parentBeat = beat;
    col = lane;
    alive = true;
    // An explosion still running from the last use would switch the object off again when it
    // completed.
    explosion.Kill();
    Owner().SetActive(true);

    // The song's bars start on beat 1, and all but the hardest chart count it in half time.
    const Quantisation quant = Quantise((beat - 1) * (IsPlaying(Difficulty::OVERLOAD) ? 1 : 0.5f));
    // Beat 2.5 is 1.5 beats past the start, which is quantised as 1.5 on OVERLOAD and as 0.75
    // otherwise.
    const Colors& colors = kColors.at(static_cast<size_t>(quant));
    fire->startTint = colors.flame;
    fire->endTint = colors.embers;
    fire->Owner().SetActive(true);
    explo->SetAlpha(0);
    rock->animate = false;
    rock->SetState(0);
    // The rock starts as clear white, and the tween brings in its colour and opacity together.
    rock->color = kWhite.WithAlpha(0);
    Tween(rock).Color(colors.rock, AtRate(0.3f));
}

void Mawaru_Rock::Explode() {
    alive = false;
    rock->animate = true;
    fire->Owner().SetActive(false);
    explo->SetAlpha(1);
    explo->Owner().SetLocalScale(2.4f);
    // The blast shrinks from 2.4 to 1.5 as it fades, and the object goes only after a further
    // wait.
    explosion = Tween(explo)
                    .Alpha(0, AtRate(0.8f))
                    .With()
                    .Scale(1.5f, AtRate(0.8f))
                    .Ease(Ease::OutCubic)
                    .Wait(AtRate(0.2f))
                    .OnComplete([this] { Owner().SetActive(false); });
}

}  // namespace vf
