#pragma once

namespace vf {

/// Makes every component and static facade known to scenes and scripts.
void RegisterComponents();

// One for each folder, in components/.
void RegisterPlatform();
void RegisterCore();
void RegisterAvatar();
void RegisterPatterns();
void RegisterMinigame();
void RegisterProgress();
void RegisterMenus();
void RegisterSongSelects();
void RegisterResults();
void RegisterStory();

}  // namespace vf
