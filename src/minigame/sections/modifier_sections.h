#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace vf {

class Backdrop;
class Label;
class Mawaru_Tavrel;
class Renderer;

/// The sections that are played on the notes, which modifier_schedule.cpp bends meanwhile: each has a backdrop, and a
/// few have a prop. None is graded.
class ModifierSections final : public Component {
public:
    static void Describe(Schema<ModifierSections>& s);

    void WarmUpOn() { FadeIn(*warmupStuff); }
    void WarmUpOff(bool instant) { FadeOut(*warmupStuff, instant); }
    void Triangle1On() { FadeIn(*triangle1Stuff); }
    void Triangle1Off(bool instant) { FadeOut(*triangle1Stuff, instant); }
    void RememberOn() { FadeIn(*rememberStuff); }
    void RememberOff(bool instant) { FadeOut(*rememberStuff, instant); }
    void Math1On() { FadeIn(*mathStuff); }
    void Math1Off(bool instant) { FadeOut(*mathStuff, instant); }
    void DeathOn() { FadeIn(*deathStuff); }
    void DeathOff(bool instant) { FadeOut(*deathStuff, instant); }
    void WaveOn() { FadeIn(*waveStuff); }
    void WaveOff(bool instant) { FadeOut(*waveStuff, instant); }
    /// A pig tumbles across the sky.
    void DrunkOn();
    void DrunkOff(bool instant) { FadeOut(*drunkStuff, instant); }
    void PsytranceOn() { FadeIn(*psytranceStuff); }
    void PsytranceOff(bool instant) { FadeOut(*psytranceStuff, instant); }
    void Math2On() { FadeIn(*mathStuff2); }
    void Math2Off(bool instant) { FadeOut(*mathStuff2, instant); }
    void Triangle2On() { FadeIn(*triangle2Stuff); }
    void Triangle2Off(bool instant) { FadeOut(*triangle2Stuff, instant); }
    void VictoryLapOn() { FadeIn(*victoryStuff); }
    void VictoryLapOff(bool instant) { FadeOut(*victoryStuff, instant); }

    /// The magician counts down the beats for which the notes must be remembered.
    void TavrelRise1();
    void TavrelRise2();
    void TavrelFall();

    /// The slate of fruit prices that the quizzes ask about.
    void MathTextOn();
    void MathTextOff();

    /// The confetti that streams over the notes in the victory lap.
    void DistractionOn();
    void DistractionOff();

private:
    static void FadeIn(Backdrop& backdrop);
    static void FadeOut(Backdrop& backdrop, bool instant);
    void SlideSlateTo(float x);

    Ref<Backdrop> warmupStuff, triangle1Stuff, rememberStuff, mathStuff, deathStuff, waveStuff, drunkStuff,
        psytranceStuff, mathStuff2, triangle2Stuff, victoryStuff;
    Ref<Mawaru_Tavrel> tavrel;
    Ref<Object> drunkPig, slate;
    Ref<Label> mathText;
    Ref<Renderer> victoryDistraction;
    TweenHandle slateSlide;
};

}  // namespace vf
