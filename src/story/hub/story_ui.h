#pragma once

#include <string>

#include "platform/scene/component.h"

namespace vf {

class SFXPlayer;

/// The ways out of the hub: to the map, and to free play.
class StoryUI final : public Component {
public:
    static void Describe(Schema<StoryUI>& s);

    /// "Map" opens the chapters and areas; any other tab the archives.
    void ShowMap(const std::string& tabType);
    void Freeplay();
    void GoToNextScene(const std::string& sceneName);

private:
    Ref<SFXPlayer> SFX;
};

}  // namespace vf
