#pragma once

#include <array>

#include "minigame/actors/mawaru_sprite.h"
#include "minigame/stage/vosk_pool.h"
#include "platform/text/label.h"

namespace vf {

class VoskNuke;

/// The parade between the games: a strip of tiles with two planets and a cat on it, and the news of each speed-up.
class InterludeSection final : public Component {
public:
    static void Describe(Schema<InterludeSection>& s);

    /// Defined in interlude_timeline.cpp.
    void Schedule(VoskNuke& stage);

    void TilesUp();
    void TilesDown();
    void TransitionOffQ() { transitionStuff->SetActive(false); }
    void TileHue(float degrees);
    void PlanetsWalk();

    void DCatReset();
    void DCatWalkTo(float x, float beats, float stepsPerBeat);
    void DCatLion() { dCat->SetState(1); }
    void DCatRoar();

    void SignPost(int tempo, float stayBeats);
    void SpeedUpTextOn();
    void SpeedUpTextOff();
    void RabbitsOn();
    void RabbitsOff();
    void RabbitsDoubleSpeed() { rabbitAnimMult = 2; }

private:
    void OnWake() override;
    void OnUpdate() override;
    /// One after another. Returns the beats that the ripple takes to pass along them.
    float MoveTiles(float alpha, float y, Ease ease);
    void MoveCat();
    void MovePlanets();
    Object& CatBody() const { return *dCat->Owner().Parent(); }

    Ref<Object> transitionStuff, dSignPost;
    VoskPool<Mawaru_Sprite> dIntroTiles;
    std::array<Ref<Object>, 2> planets, trails;  ///< Red, then blue.
    std::array<Ref<Mawaru_Sprite>, 2> dRabbits;
    Ref<Mawaru_Sprite> dCat;
    Ref<Label> dSignText;
    Ref<Renderer> dSpeedupText, dSpeedupChevron;

    bool tilesAreUp = false;
    float tileHue = 0;
    float planetsStartBeat = 0, dCatWalkSpeed = 1, rabbitAnimMult = 1;
    Color curTileColor{0, 1, 0};
    TweenHandle planetsWalk, dCatWalkTween, catRoar, hideTiles;
    Ref<Object> catTarget;
};

}  // namespace vf
