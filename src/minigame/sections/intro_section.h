#pragma once

#include <vector>

#include "minigame/actors/mawaru_sprite.h"
#include "platform/text/label.h"

namespace vf {

class VoskNuke;

/// Counts the song in with four lanterns, then shows its logo and one of three subtitles.
class IntroSection final : public Component {
public:
    static void Describe(Schema<IntroSection>& s);

    void Schedule(VoskNuke& stage);

    // The lanterns appear one by one, and the last lights them all.
    void IntroBeep1() { Beep(0, false); }
    void IntroBeep2() { Beep(1, false); }
    void IntroBeep3() { Beep(2, false); }
    void IntroBeep4();
    void IntroOff();
    void LogoOn();
    void LogoOff() { logoStuff->SetActive(false); }

private:
    void Beep(size_t light, bool lit);

    Ref<Object> introStuff, logoStuff;
    std::vector<Ref<Mawaru_Sprite>> introLights;
    Ref<Renderer> introLogo, introSubtitleBG;
    Ref<Label> introSubtitle;
};

}  // namespace vf
