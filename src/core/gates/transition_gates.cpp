/*
 * Hides a change of scene behind sliding panels, a veil, a spinner and either a logo or a title
 * card. Closing happens in the scene being left and opening in the next, on another instance, so
 * what must carry over goes through GameState: GatesClosed, UseTitleOnGates and the two title
 * strings. A new scene that finds GatesClosed set first poses its gates as the old ones ended,
 * then opens them when loading is done. The movement handle holds the routine in progress, so that
 * a closing can replace an opening.
 */
#include "core/gates/transition_gates.h"

#include <cmath>

#include "avatar/animate.h"
#include "core/chart/chart.h"
#include "core/gates/spinny.h"
#include "core/gates/title_card.h"
#include "core/state/game_state.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/render/screen.h"
#include "platform/render/window.h"
#include "platform/scene/describe.h"
#include "platform/tween/timeline.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

// Canvas pixels from the centre of the screen to the centre of a panel.
constexpr float kHeightClosed = 316.40625f, kHeightOpen = 796.40625f;
constexpr float kHeightTall = 916.40625f, kHeightSuperTall = 976.40625f;
constexpr float kWidthClosed = 180, kWidthOpen = 450, kWidthWide = 540;

constexpr float kQuickSlide = 0.2f, kSlowSlide = 0.4f;
/// Before the panels open, and before the logo comes or goes.
constexpr float kLeadIn = 0.2f;
constexpr float kLogoScale = 30, kLogoShowTime = 0.2f, kLogoHideTime = 0.3f;
constexpr float kSpinnyFadeTime = 0.4f;
/// The veil behind the panels darkens the scene in a few frames as they start to close, and clears once the logo has
/// gone as they open, so that the logo is never drawn over the scene itself.
constexpr float kVeilCloseTime = 0.06f, kVeilOpenTime = 0.1f;
// Comes to 0.5 s, the moment at which FadeLogo has finished hiding the logo.
constexpr float kVeilOpenDelay = kLeadIn + kLogoHideTime;

/// One move of a panel. The gates ignore the tween clock, which a pause has stopped when they close on a paused song.
struct Slide {
    Vec2 from, to;
    float delay, seconds;
    Color fromTint = kWhite, toTint = kWhite;

    // Puts the panel at its start at once, so it waits out the delay there, and a slide that
    // interrupts another does not continue from where the panel was.
    void Play(Image& panel) const {
        Tweens::Kill(panel);
        panel.Owner().SetLocalPosition(from);
        panel.color = fromTint;
        Tween tween(panel);
        tween.Unscaled().Wait(delay).LocalMove(to, seconds).Ease(Ease::OutCubic);
        tween.With().Color(toTint, seconds).Ease(Ease::OutCubic);
    }
    // Mirrors the move through the centre, so the top panel's slide serves the bottom one and the
    // right panel's serves the left.
    Slide Opposite() const { return {-from, -to, delay, seconds, fromTint, toTint}; }
};

// A hidden logo is flattened to no height but keeps its width, so it unfolds vertically.
void SetLogo(Image& logo, bool shown) {
    logo.Owner().SetLocalScale({kLogoScale, shown ? kLogoScale : 0});
    logo.SetAlpha(shown ? 1 : 0);
}

}  // namespace

void TransitionGates::Describe(Schema<TransitionGates>& s) {
    s.Field("scaleToScreen", &TransitionGates::scaleToScreen);
    s.Field("veil", &TransitionGates::veil);
    s.Field("topGate", &TransitionGates::topGate);
    s.Field("bottomGate", &TransitionGates::bottomGate);
    s.Field("leftGate", &TransitionGates::leftGate);
    s.Field("rightGate", &TransitionGates::rightGate);
    s.Field("logo", &TransitionGates::logo);
    s.Field("spinny", &TransitionGates::spinny);
    s.Field("titleCard", &TransitionGates::titleCard);
    s.Field("gateSFX", &TransitionGates::gateSFX);
    s.Field("gateFade", &TransitionGates::gateFade);
    s.Property("transitionTime", [] { return transitionTime; });
    s.Operation("CloseTheGates", &TransitionGates::CloseTheGates);
}

// Squatness is 1 at 9:16, lower on taller screens and higher on wider ones. A 1080 by 2400 screen
// gives 0.8 and so "9x20"; a 3:4 one gives 1.33 and "3x4". Only the open positions depend on this,
// as the closed ones are the same for all shapes.
TransitionGates::Aspect TransitionGates::AspectOf(Vec2 screenSize) {
    const float squatness = 1.7777778f / (screenSize.y / screenSize.x);
    if (squatness == 1) return {"9x16", kHeightOpen, kWidthOpen};
    if (squatness < 0.79f) return {"9x22", kHeightSuperTall, kWidthOpen};
    if (squatness < 1) return {"9x20", kHeightTall, kWidthOpen};
    return {"3x4", kHeightOpen, kWidthWide};
}

TransitionGates::Aspect TransitionGates::CurrentAspect() const {
    return AspectOf(scaleToScreen ? Window::Size() : Screen::kSize);
}

// Registered on waking, so that SceneChange closes the gates of the scene now on show.
void TransitionGates::OnWake() { GameState::Gates = this; }

void TransitionGates::OnStart() {
    Wardrobe::EnsureLoaded();
    SetLogo(*logo, false);
    spinny->fadeRatio = 0;
    // With no closing to continue, the panels stay where the scene has placed them.
    if (!GameState::GatesClosed) return;
    StandClosed();
    movement = Start(Open());
}

void TransitionGates::CloseTheGates(bool showTitle) {
    Audio::PlayEffect(gateSFX);
    if (showTitle) {
        // Copied as strings because the next scene's gates show them again, when the song itself
        // may have been cleared.
        GameState::CurrentSongTitle = GameState::CurrentSong ? GameState::CurrentSong->title : "";
        GameState::CurrentChartMaker = GameState::CurrentChart ? GameState::CurrentChart->chartname : "";
    }
    // An empty title falls back to the logo, and the next scene's gates follow the same choice.
    GameState::UseTitleOnGates = showTitle && !GameState::CurrentSongTitle.empty();
    if (GameState::UseTitleOnGates) {
        titleCard->Fill(GameState::CurrentSongTitle, GameState::CurrentChartMaker);
        titleCard->PlayIn();
    } else {
        FadeLogo(true);
    }
    SlidePanels(true);
    GameState::GatesClosed = true;
    // An opening that is still under way must not clear the flag after this.
    movement = Restart(movement, FadeSpinnerIn());
}

// Matches the end of a closing, so that the switch between scenes does not show. The title card
// starts to leave from here, without waiting for the loading that Open waits for.
void TransitionGates::StandClosed() {
    veil->SetAlpha(1);
    topGate->Owner().SetLocalPosition(Vec2(0, kHeightClosed));
    bottomGate->Owner().SetLocalPosition(Vec2(0, -kHeightClosed));
    leftGate->Owner().SetLocalPosition(Vec2(-kWidthClosed, 0));
    rightGate->Owner().SetLocalPosition(Vec2(kWidthClosed, 0));
    leftGate->color = rightGate->color = gateFade;
    if (GameState::UseTitleOnGates) {
        titleCard->Fill(GameState::CurrentSongTitle, GameState::CurrentChartMaker);
        titleCard->PlayOut();
    } else {
        SetLogo(*logo, true);
    }
    spinny->fadeRatio = 1;
}

Routine TransitionGates::Open() {
    // The scene's first frame is a long one, and would swallow the start of the movement.
    co_await NextFrame();
    co_await Until([] { return GameState::assetsLoaded && GameState::VNLoaded; });
    Audio::PlayEffect(gateSFX);
    Log::Info("Opening to {} scale.", CurrentAspect().name);
    SlidePanels(false);
    // The title card is already playing its own way out, begun in StandClosed.
    if (!GameState::UseTitleOnGates) FadeLogo(false);
    co_await FadeSpinnerOut();
    GameState::GatesClosed = false;
}

// Closing, the top and bottom panels arrive in 0.2 s and the sides in 0.4 s, both within
// transitionTime. Opening swaps the speeds after the lead-in: the sides are gone at 0.4 s and the
// other two at 0.6 s.
void TransitionGates::SlidePanels(bool closing) {
    const Aspect aspect = CurrentAspect();
    const Vec2 topOpen(0, aspect.height), topClosed(0, kHeightClosed);
    const Vec2 rightOpen(aspect.width, 0), rightClosed(kWidthClosed, 0);
    const Slide top =
        closing ? Slide{topOpen, topClosed, 0, kQuickSlide} : Slide{topClosed, topOpen, kLeadIn, kSlowSlide};
    const Slide right = closing ? Slide{rightOpen, rightClosed, 0, kSlowSlide, kWhite, gateFade}
                                : Slide{rightClosed, rightOpen, kLeadIn, kQuickSlide, gateFade, kWhite};
    Tweens::Kill(veil);
    Tween(veil)
        .Unscaled()
        .Wait(closing ? 0 : kVeilOpenDelay)
        .Alpha(closing ? 1 : 0, closing ? kVeilCloseTime : kVeilOpenTime);
    top.Play(*topGate);
    top.Opposite().Play(*bottomGate);
    right.Play(*rightGate);
    right.Opposite().Play(*leftGate);
}

void TransitionGates::FadeLogo(bool showing) {
    Tweens::Kill(logo);
    // Sets the opposite state first, as the start from which the tween moves.
    SetLogo(*logo, !showing);
    const float seconds = showing ? kLogoShowTime : kLogoHideTime;
    const Ease ease = showing ? Ease::Linear : Ease::OutQuad;
    Tween tween(logo);
    tween.Unscaled().Wait(kLeadIn).Alpha(showing ? 1 : 0, seconds).Ease(ease);
    tween.With().Scale({kLogoScale, showing ? kLogoScale : 0}, seconds).Ease(ease);
}

Routine TransitionGates::FadeSpinnerIn() {
    // Waits 0.1 s and fades for 0.4 s, so the spinner is full just as transitionTime runs out.
    co_await Seconds(transitionTime - kSpinnyFadeTime);
    co_await AnimateSeconds(kSpinnyFadeTime, [this](float t) { spinny->fadeRatio = std::sqrt(t); });
}

Routine TransitionGates::FadeSpinnerOut() {
    co_await AnimateSeconds(kSpinnyFadeTime, [this](float t) { spinny->fadeRatio = 1 - t * t; });
    // Fills up the rest of transitionTime, since Open clears GatesClosed when this routine
    // returns.
    co_await Seconds(transitionTime - kSpinnyFadeTime);
}

}  // namespace vf
