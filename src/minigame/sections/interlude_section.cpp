/*
 * Animates the strip of tiles and all that travels on it. The operations mostly start tweens or
 * set a few fields, and OnUpdate does each frame what must keep step with the song: the cat's
 * trot, the planets' turns, the tile hue and the rabbits' frames. The tween handles double as
 * state, since OnUpdate asks them whether a walk or a roar is still running. The flag tilesAreUp
 * gates the hue and the rabbits, and decides how long TilesDown waits before it hides the strip.
 */
#include "minigame/sections/interlude_section.h"

#include <cmath>
#include <string>

#include "minigame/actors/motions.h"
#include "minigame/stage/stage_clock.h"
#include "platform/scene/describe.h"
#include "platform/scene/world.h"

namespace vf {
namespace {

constexpr float kStartX = -5;  // of the first tile, and of the planets, which take one tile at a step
constexpr float kTileY = 5.8f, kTileRise = 0.5f, kPlanetY = 6.3f;
constexpr float kTileStagger = 0.25f;  // beats from one tile's move to the next one's
constexpr Vec2 kCatStart{-3.5f, 6.75f}, kRoarLunge{-0.3f, 0.3f};
constexpr float kCatInViewX = -2.8f;
// Where the aim target is parked while the cat is not yet in view.
constexpr Vec2 kOutOfTheWay{0, 15};

/// It warms as the song gets faster. A speed-up on beat 148 itself is blue, and from beat 588 on the colour stays.
Color ChevronColor(float beat, Color last) {
    constexpr Color kGreen{0, 1, 0}, kBlue{0, 0, 1}, kMagenta{1, 0, 1}, kRed{1, 0, 0};
    return beat < 148 ? kGreen : beat == 148 ? kBlue : beat < 424 ? kMagenta : beat < 588 ? kRed : last;
}

}  // namespace

void InterludeSection::Describe(Schema<InterludeSection>& s) {
    s.Field("transitionStuff", &InterludeSection::transitionStuff);
    s.Field("dIntroTiles", &InterludeSection::dIntroTiles);
    s.Field("planets", &InterludeSection::planets);
    s.Field("trails", &InterludeSection::trails);
    s.Field("dCat", &InterludeSection::dCat);
    s.Field("dSignPost", &InterludeSection::dSignPost);
    s.Field("dSignText", &InterludeSection::dSignText);
    s.Field("dSpeedupText", &InterludeSection::dSpeedupText);
    s.Field("dSpeedupChevron", &InterludeSection::dSpeedupChevron);
    s.Field("dRabbits", &InterludeSection::dRabbits);
    s.Field("tilesAreUp", &InterludeSection::tilesAreUp);
    s.Field("rabbitAnimMult", &InterludeSection::rabbitAnimMult);
    s.Operation("TilesUp", &InterludeSection::TilesUp);
    s.Operation("TilesDown", &InterludeSection::TilesDown);
    s.Operation("TransitionOffQ", &InterludeSection::TransitionOffQ);
    s.Operation("TileHue", &InterludeSection::TileHue);
    s.Operation("PlanetsWalk", &InterludeSection::PlanetsWalk);
    s.Operation("DCatReset", &InterludeSection::DCatReset);
    s.Operation("DCatWalkTo", &InterludeSection::DCatWalkTo);
    s.Operation("DCatLion", &InterludeSection::DCatLion);
    s.Operation("DCatRoar", &InterludeSection::DCatRoar);
    s.Operation("SignPost", &InterludeSection::SignPost);
    s.Operation("SpeedUpTextOn", &InterludeSection::SpeedUpTextOn);
    s.Operation("SpeedUpTextOff", &InterludeSection::SpeedUpTextOff);
    s.Operation("RabbitsOn", &InterludeSection::RabbitsOn);
    s.Operation("RabbitsOff", &InterludeSection::RabbitsOff);
    s.Operation("RabbitsDoubleSpeed", &InterludeSection::RabbitsDoubleSpeed);
}

void InterludeSection::OnWake() {
    dIntroTiles.Fill(transitionStuff);
    float x = kStartX;
    for (const auto& tile : dIntroTiles) {
        tile->ShuffleFrames();
        // The tiles stand one unit apart, at -5, -4, -3 and so on. MovePlanets advances its pivot
        // by the same unit each beat, so the two must change together.
        tile->Owner().SetLocalPosition(Vec2(x++, kTileY));
    }
}

void InterludeSection::OnUpdate() {
    MoveCat();
    if (planetsWalk.IsRunning()) MovePlanets();
    // The cat and the planets come before this check because they can outlast the strip: in the
    // opening, the cat sets off on the same beat as TilesDown.
    if (!tilesAreUp) return;
    for (const auto& tile : dIntroTiles) tile->material.Set("_HueShift", tileHue);
    // With a multiplier of 1 a rabbit shows state 0 for the first half of a beat and state 1 for
    // the second; with 2 it changes every quarter.
    for (const auto& rabbit : dRabbits) rabbit->SetState(Repeat(SongBeat() * rabbitAnimMult, 1) >= 0.5f);
}

void InterludeSection::TilesUp() {
    // An earlier TilesDown may still have its hide pending, which would switch the strip off after
    // it has risen again.
    hideTiles.Kill();
    transitionStuff->SetActive(true);
    MoveTiles(1, kTileY + kTileRise, Ease::OutBack);
    tilesAreUp = true;
}

void InterludeSection::TilesDown() {
    const float ripple = MoveTiles(0, kTileY, Ease::InBack);
    // The wait is chosen before the flag is cleared. Twelve tiles give a ripple of 3 beats and so
    // a wait of 5, by when the last tile, which starts at 2.75 and moves for one beat, is done.
    // Tiles that were not up are hidden without that wait.
    hideTiles = Tween(this).Wait(tilesAreUp ? Beats(2 + ripple) : 0).OnComplete([this] { TransitionOffQ(); });
    tilesAreUp = false;
}

float InterludeSection::MoveTiles(float alpha, float y, Ease ease) {
    float delay = 0;
    for (const auto& tile : dIntroTiles) {
        Tween(tile)
            .Wait(Beats(delay))
            .Alpha(alpha, Beats(1))
            .Ease(Ease::Linear)
            .With()
            .LocalMoveY(y, Beats(1))
            .Ease(ease);
        delay += kTileStagger;
    }
    // This is one stagger past the last tile's start: eight tiles start at 0 to 1.75 and the
    // result is 2. With no tiles it is 0.
    return delay;
}

void InterludeSection::TileHue(float degrees) {
    // The tween only changes the field; OnUpdate copies it to the tiles while they are up.
    Tween(this).Wait(Beats(0.25f)).Value(tileHue, degrees, Beats(4)).Ease(Ease::InOutCubic);
}

void InterludeSection::PlanetsWalk() {
    // Rounding down keeps the steps on whole beats. A call at beat 40.2 stores 39, so the first
    // pivot is at -5 + floor(1.2) = -4, the second tile, and the swinging planet has the first one
    // to come from.
    planetsStartBeat = std::floor(SongBeat()) - 1;
    planetsWalk.Kill();
    // This tween moves nothing. It is a timer, and OnUpdate moves the planets for as long as it
    // runs.
    planetsWalk = Tween(this).Wait(Beats(16));
}

/// They take turns: one stands on a tile while the other swings over it to the next.
void InterludeSection::MovePlanets() {
    // Planet 0 stands during even beats and planet 1 during odd ones.
    const size_t standing = Repeat(SongBeat(), 2) < 1 ? 0 : 1, swinging = 1 - standing;
    const Vec2 pivot(kStartX + std::floor(SongBeat() - planetsStartBeat), kPlanetY);
    // The angle goes from 0 to -180 within a beat, half a turn about the pivot. On the next beat
    // the pivot moves one tile on and the roles swap, so the planet that has just landed stays
    // where it is.
    const float degrees = -180 * Repeat(SongBeat(), 1);
    planets[standing]->SetLocalPosition(pivot);
    planets[swinging]->SetLocalPosition(pivot - Direction(degrees));
    planets[swinging]->SetLocalRotation(degrees);
    trails[standing]->SetActive(false);
    trails[swinging]->SetActive(true);
}

void InterludeSection::DCatReset() {
    // A walk still running would go on setting x and pull the cat away from its start.
    dCatWalkTween.Kill();
    dCat->SetState(0);
    CatBody().SetLocalPosition(kCatStart);
}

void InterludeSection::DCatWalkTo(float x, float beats, float stepsPerBeat) {
    dCatWalkSpeed = stepsPerBeat;
    // The cat faces the way it walks, and once it has turned to the left it keeps facing there.
    if (x < 0) dCat->flipX = true;
    dCatWalkTween.Kill();
    // The walk moves the cat's parent, while MoveCat trots the sprite's own object inside it, so
    // the two motions add up instead of overwriting each other.
    dCatWalkTween = Tween(CatBody()).LocalMoveX(x, Beats(beats)).Ease(Ease::Linear);
}

void InterludeSection::DCatRoar() {
    DCatLion();
    // The lunge and the return are relative and cancel out, so after 3 + 1 beats the cat is back
    // where it roared. The lion state stays until DCatReset.
    catRoar = Tween(CatBody())
                  .Rotate(20, Beats(3))
                  .Ease(Ease::OutElastic)
                  .With()
                  .LocalMove(kRoarLunge, Beats(3))
                  .Relative()
                  .Ease(Ease::OutElastic)
                  .Rotate(0, Beats(1))
                  .Ease(Ease::InOutQuad)
                  .With()
                  .LocalMove(-kRoarLunge, Beats(1))
                  .Relative()
                  .Ease(Ease::InOutQuad);
}

/// The boss can aim at the cat, through its third aim target.
void InterludeSection::MoveCat() {
    // The search is by name and repeats each frame until it succeeds; after that the reference is
    // kept.
    if (!catTarget) catTarget = World::Find("HitboxTarget3");
    const Vec2 position = CatBody().Position();
    if (catTarget) catTarget->SetPosition(position.x > kCatInViewX ? position : kOutOfTheWay);

    if (dCatWalkTween.IsRunning()) {
        Trot(dCat->Owner(), SongBeat() * dCatWalkSpeed);
    } else if (!catRoar.IsRunning()) {
        // Only an idle cat is straightened. Its sprite goes back to the centre of the body, which
        // clears what the trot has left.
        dCat->Owner().SetLocalRotation(0);
        dCat->Owner().SetLocalPosition(Vec2(0));
        CatBody().SetLocalScale(1);
    }
}

void InterludeSection::SignPost(int tempo, float stayBeats) {
    dSignText->SetText(std::to_string(tempo));
    // The sign is out for stayBeats plus 8 beats: with a stay of 4, it is back at 3.75 after 12.
    Tween(dSignPost)
        .LocalMoveX(1.75f, Beats(4))
        .Ease(Ease::InOutCubic)
        .Wait(Beats(stayBeats))
        .LocalMoveX(3.75f, Beats(4))
        .Ease(Ease::InOutCubic);
}

void InterludeSection::SpeedUpTextOn() {
    dSpeedupText->Owner().SetLocalScale({3, 1});
    Tween(dSpeedupText).Scale(1, Beats(0.5f)).Ease(Ease::InCubic).With().Alpha(1, Beats(0.5f));
    // The colour is stored because the next call may need it. The speed-up at beat 553 sets red,
    // and the one at 697, past the last threshold, gets red back.
    curTileColor = ChevronColor(SongBeat(), curTileColor);
    Tween(dSpeedupChevron).Color(curTileColor, Beats(1));
    RabbitsOn();
}

void InterludeSection::RabbitsOn() {
    // The last speed-up may have left this at 2. RabbitsDoubleSpeed must therefore come after this
    // call, or its effect is lost.
    rabbitAnimMult = 1;
    for (const auto& rabbit : dRabbits) Tween(rabbit).Alpha(1, Beats(1));
}

void InterludeSection::SpeedUpTextOff() {
    Tween(dSpeedupText).Scale({3, 1}, Beats(2)).Ease(Ease::OutCubic).With().Alpha(0, Beats(1));
    Tween(dSpeedupChevron).Alpha(0, Beats(1));
    RabbitsOff();
}

void InterludeSection::RabbitsOff() {
    for (const auto& rabbit : dRabbits) Tween(rabbit).Alpha(0, Beats(2));
}

}  // namespace vf
