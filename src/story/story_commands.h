#pragma once

#include <string>

// The game's own commands of the story scripts (docs/story_scripts.md).
namespace vf {

/// Makes them known to the story engine.
void AddStoryCommands();

void StartArea();
void EndArea();
void StartChapter();
/// Stores the progress, then goes to the hub, the second part of the final chapter, or the ending.
void EndChapter();
void EndLostData();
/// Stops the script, and sets up the battle that its variables describe.
void StageBattle();
void StoryCalibration();
/// `name` is a kind of coinz, "outfit," and an outfit's name, or a material.
void ClearBonus(const std::string& name, int amount);

}  // namespace vf
