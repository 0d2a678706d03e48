/*
 * Switches the backdrops of the song's sections on and off, and drives the props that go with some
 * of them: a pig, a magician, a slate and confetti. The plain sections go straight through the
 * shared FadeIn and FadeOut. The props are started by operations of their own, apart from the pig,
 * which DrunkOn sets off along with its backdrop. Apart from the handle of the slate's slide, no
 * state is kept here between calls.
 */
#include "minigame/sections/modifier_sections.h"

#include "minigame/actors/backdrop.h"
#include "minigame/actors/tavrel.h"
#include "minigame/stage/play_screen.h"
#include "minigame/stage/stage_clock.h"
#include "platform/render/renderer.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"

namespace vf {
namespace {

// Shared by the backdrops, the slate and the confetti, so a change here alters the pace of all
// three.
constexpr float kFadeBeats = 4;

constexpr Vec2 kPigStart{-3.64f, 3.41f}, kPigGoal{3.9f, 4.97f};
constexpr float kPigBeats = 32;

// The count given to the magician for both swings.
constexpr int kCountdown = 9;
/// The song times that the magician's two swings keep step with.
constexpr float kFirstSwing = 90.556f, kSecondSwing = 96.203f;

constexpr float kSlateParkedX = -3.4f;
// The lowest entry has a negative speed, so its confetti scrolls the opposite way to the others.
// The first two entries are also dimmed to half brightness.
constexpr ByDifficulty<float> kConfettiBrightness{0.5f, 0.5f, 1, 1}, kConfettiSpeed{-4, 4, 8, 12};

}  // namespace

void ModifierSections::Describe(Schema<ModifierSections>& s) {
    s.Field("warmupStuff", &ModifierSections::warmupStuff);
    s.Field("triangle1Stuff", &ModifierSections::triangle1Stuff);
    s.Field("rememberStuff", &ModifierSections::rememberStuff);
    s.Field("mathStuff", &ModifierSections::mathStuff);
    s.Field("deathStuff", &ModifierSections::deathStuff);
    s.Field("waveStuff", &ModifierSections::waveStuff);
    s.Field("drunkStuff", &ModifierSections::drunkStuff);
    s.Field("psytranceStuff", &ModifierSections::psytranceStuff);
    s.Field("mathStuff2", &ModifierSections::mathStuff2);
    s.Field("triangle2Stuff", &ModifierSections::triangle2Stuff);
    s.Field("victoryStuff", &ModifierSections::victoryStuff);
    s.Field("tavrel", &ModifierSections::tavrel);
    s.Field("drunkPig", &ModifierSections::drunkPig);
    s.Field("slate", &ModifierSections::slate);
    s.Field("mathText", &ModifierSections::mathText);
    s.Field("victoryDistraction", &ModifierSections::victoryDistraction);
    s.Operation("WarmUpOn", &ModifierSections::WarmUpOn);
    s.Operation("WarmUpOff", &ModifierSections::WarmUpOff);
    s.Operation("Triangle1On", &ModifierSections::Triangle1On);
    s.Operation("Triangle1Off", &ModifierSections::Triangle1Off);
    s.Operation("RememberOn", &ModifierSections::RememberOn);
    s.Operation("RememberOff", &ModifierSections::RememberOff);
    s.Operation("Math1On", &ModifierSections::Math1On);
    s.Operation("Math1Off", &ModifierSections::Math1Off);
    s.Operation("DeathOn", &ModifierSections::DeathOn);
    s.Operation("DeathOff", &ModifierSections::DeathOff);
    s.Operation("WaveOn", &ModifierSections::WaveOn);
    s.Operation("WaveOff", &ModifierSections::WaveOff);
    s.Operation("DrunkOn", &ModifierSections::DrunkOn);
    s.Operation("DrunkOff", &ModifierSections::DrunkOff);
    s.Operation("PsytranceOn", &ModifierSections::PsytranceOn);
    s.Operation("PsytranceOff", &ModifierSections::PsytranceOff);
    s.Operation("Math2On", &ModifierSections::Math2On);
    s.Operation("Math2Off", &ModifierSections::Math2Off);
    s.Operation("Triangle2On", &ModifierSections::Triangle2On);
    s.Operation("Triangle2Off", &ModifierSections::Triangle2Off);
    s.Operation("VictoryLapOn", &ModifierSections::VictoryLapOn);
    s.Operation("VictoryLapOff", &ModifierSections::VictoryLapOff);
    s.Operation("TavrelRise1", &ModifierSections::TavrelRise1);
    s.Operation("TavrelRise2", &ModifierSections::TavrelRise2);
    s.Operation("TavrelFall", &ModifierSections::TavrelFall);
    s.Operation("MathTextOn", &ModifierSections::MathTextOn);
    s.Operation("MathTextOff", &ModifierSections::MathTextOff);
    s.Operation("DistractionOn", &ModifierSections::DistractionOn);
    s.Operation("DistractionOff", &ModifierSections::DistractionOff);
}

void ModifierSections::FadeIn(Backdrop& backdrop) { backdrop.FadeIn(Beats(kFadeBeats)); }

// An instant fade is a fade of length 0, so both cases take the same path through the backdrop.
void ModifierSections::FadeOut(Backdrop& backdrop, bool instant) { backdrop.FadeOut(instant ? 0 : Beats(kFadeBeats)); }

void ModifierSections::DrunkOn() {
    FadeIn(*drunkStuff);
    // The tweens below start from wherever the pig is, so it is put back first; otherwise a second
    // call would find it already at its goal.
    drunkPig->SetLocalPosition(kPigStart);
    drunkPig->SetLocalRotation(0);
    // Both tweens are linear and equally long, so the path and the half turn end together. After
    // 16 of the 32 beats the pig is at about (0.13, 4.19), turned by 90 degrees.
    Tween(drunkPig).LocalMove(kPigGoal, Beats(kPigBeats)).Ease(Ease::Linear);
    Tween(drunkPig).Rotate(180, Beats(kPigBeats)).Ease(Ease::Linear);
}

// The magician gets a fixed time in the song, not the moment of the call, so a cue that runs
// slightly early or late does not shift the countdown's target.
void ModifierSections::TavrelRise1() { tavrel->Rise(kFirstSwing, kCountdown); }

void ModifierSections::TavrelRise2() { tavrel->Rise(kSecondSwing, kCountdown); }

void ModifierSections::TavrelFall() { tavrel->Fall(); }

void ModifierSections::MathTextOn() {
    // The text is fetched on each call, so the slate shows what the play screen holds at that
    // moment. It is set before the slide, while the slate is normally still parked.
    mathText->SetText(PlayScreen::FruitText());
    SlideSlateTo(0);
}

void ModifierSections::MathTextOff() { SlideSlateTo(kSlateParkedX); }

void ModifierSections::SlideSlateTo(float x) {
    // MathTextOff may come before the slide in has ended. Only one tween may own the slate's x, or
    // the two would pull it in opposite directions.
    slateSlide.Kill();
    slateSlide = Tween(slate).LocalMoveX(x, Beats(kFadeBeats)).Ease(Ease::InOutCubic);
}

void ModifierSections::DistractionOn() {
    const float grey = ForDifficulty(kConfettiBrightness);
    // The speed applies at once, while the colour takes four beats to arrive. Equal channels
    // change only the brightness, not the hue.
    victoryDistraction->material.Set("_ScrollSpeed", Vec2(0, ForDifficulty(kConfettiSpeed)));
    Tween(victoryDistraction).Color({grey, grey, grey}, Beats(kFadeBeats)).Ease(Ease::Linear);
}

void ModifierSections::DistractionOff() {
    PlayScreen::RestoreFadeSprite();
    // The target is white without opacity, so confetti dimmed to 0.5 brightens while it
    // disappears.
    Tween(victoryDistraction).Color(kWhite.WithAlpha(0), Beats(kFadeBeats));
}

}  // namespace vf
