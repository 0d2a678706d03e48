/*
 * Runs a hand that comes in for a high five, from its approach to its reaction. Init places and
 * colours it and starts the approach, then Happy or Sad replaces that with an exit that ends in
 * Hide. The handle `move` holds whichever motion is current, so each stage can cancel the one
 * before. Since Init resets what the exits change, a hand can be used again.
 */
#include "minigame/actors/hand.h"

#include <array>

#include "minigame/rules/quantisation.h"
#include "minigame/stage/stage_clock.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

/// By `Quantisation`.
constexpr std::array<Color, 5> kColors{
    {{1, 0.5f, 0.3f}, {0.2f, 0.6f, 1}, {0.6f, 0.3f, 1}, {0.8f, 1, 0.2f}, {0.1f, 1, 0.6f}}};
constexpr float kSize = 1.6f;
constexpr float kFar = 6, kNear = 0.5f;  // from the note: where it starts and where it waits
constexpr int kWaiting = 0, kHappy = 1, kSad = 2;

}  // namespace

void Mawaru_Hand::Describe(Schema<Mawaru_Hand>& s) {
    s.Field("handPart", &Mawaru_Hand::handPart);
    s.Field("armPart", &Mawaru_Hand::armPart);
    s.Field("special", &Mawaru_Hand::special);
    s.Field("parentBeat", &Mawaru_Hand::parentBeat);
    s.Field("dir", &Mawaru_Hand::dir);
    s.Field("alive", &Mawaru_Hand::alive);
    s.Operation("Hide", &Mawaru_Hand::Hide);
    s.Operation("Happy", &Mawaru_Hand::Happy);
    s.Operation("Sad", &Mawaru_Hand::Sad);
}

void Mawaru_Hand::Init(const HighFiveHand& hand, float reachSeconds) {
    parentBeat = hand.fBeat;
    dir = hand.fDir;
    alive = true;
    Owner().SetActive(true);
    // An ordinary hand takes its colour from the quantisation of its beat, a special one is white.
    // Setting the whole colour also undoes the fade that Sad leaves behind.
    handPart->color = armPart->color = special ? kWhite : kColors.at(static_cast<size_t>(Quantise(parentBeat)));
    handPart->SetState(kWaiting);

    // Mirrors the hand to suit its side: an angle above 90 gives a positive x scale, and a dir of
    // 1 turns the picture upside down.
    Owner().SetLocalScale(kSize * Vec2(hand.fAng > 90 ? 1 : -1, -dir));
    // For a note at y = 1 with dir 1, the hand starts at y = 7 and glides to 1.5. With dir -1 it
    // goes from -5 to 0.5.
    Owner().SetLocalPosition(hand.pos + Vec2(0, kFar * dir));
    // A reused hand may still have an exit running, whose Hide would take it away again.
    move.Kill();
    move = Tween(this).LocalMoveY(hand.pos.y + kNear * dir, reachSeconds).Ease(Ease::OutExpo);
}

void Mawaru_Hand::Happy() {
    React(kHappy);
    // Relative to where the hand is now, so one that was hit early leaves from there without a
    // jump.
    move = Tween(this).LocalMoveY(kFar * dir, Beats(2)).Relative().Ease(Ease::Linear).OnComplete([this] { Hide(); });
}

void Mawaru_Hand::Sad() {
    React(kSad);
    // Both parts fade while the whole hand drifts on by 1 along dir. It is all one chain, so
    // killing `move` also cancels the Hide in it.
    move = Tween(handPart)
               .Alpha(0, Beats(2))
               .Ease(Ease::Linear)
               .With()
               .On(armPart)
               .Alpha(0, Beats(2))
               .Ease(Ease::Linear)
               .With()
               .On(this)
               .LocalMoveY(dir, Beats(1))
               .Relative()
               .Delay(Beats(0.5f))
               .Ease(Ease::Linear)
               .With()
               .Call([this] { Hide(); })
               .Delay(Beats(1));
}

void Mawaru_Hand::Hide() {
    alive = false;
    Owner().SetActive(false);
}

void Mawaru_Hand::React(int frame) {
    // The hand stops counting as alive as soon as it reacts, though it stays visible until Hide.
    alive = false;
    // Ends the approach before the caller starts its exit, as both move the hand along y.
    move.Kill();
    handPart->SetState(frame);
    handPart->Pulse(AtRate(0.2f), 1.3f, 1, Ease::Linear);
}

}  // namespace vf
