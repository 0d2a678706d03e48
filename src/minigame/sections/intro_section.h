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

private:
    void IntroBeep(size_t light);
    void IntroOff();
    void LogoOn();

    Ref<Object> introStuff, logoStuff;
    std::vector<Ref<Mawaru_Sprite>> introLights;
    Ref<Renderer> introLogo, introSubtitleBG;
    Ref<Label> introSubtitle;
};

}  // namespace vf
