#pragma once

#include <string>

namespace vf {

struct Save;

/// Where a chapter goes on from after its battle.
inline const char* ResumeLabel(bool battlePassed) { return battlePassed ? "PostStageBattle" : "PreStageBattle"; }

/// What the story scene plays when it starts.
struct FirstScript {
    enum class Reason { BattleReturn, FinalChapter, FirstBoot, Hub };

    static FirstScript Choose(const Save& save, bool storyBattle, bool firstBoot);

    Reason reason;
    std::string name, label;

    bool operator==(const FirstScript&) const = default;
};

}  // namespace vf
