/*
 * Registers the whole program's components by calling each folder's function in turn, from
 * platform to story.
 */
#include "app/components.h"

namespace vf {

void RegisterComponents() {
    RegisterPlatform();
    RegisterCore();
    RegisterAvatar();
    RegisterPatterns();
    RegisterMinigame();
    RegisterProgress();
    RegisterMenus();
    RegisterSongSelects();
    RegisterResults();
    RegisterStory();
}

}  // namespace vf
