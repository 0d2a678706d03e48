#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/codec.h"

namespace vf {

/// The player's progress in an event around one outfit. Songs passed in it earn crowns, and crowns ignite the outfit.
struct CrownEvent {
    static constexpr int kFinalStage = 4;
    static constexpr int kCrownsPerStage = 4;

    static void Describe(Schema<CrownEvent>& s);

    /// Under which the wardrobe holds an event and its windows.
    static std::string Key(std::string_view mode, int id) { return std::string(mode) + std::to_string(id); }

    std::string character;
    std::string outfit;
    std::string mode;  ///< "recursive" is open within its windows only, "ephemeral" at all times.
    int id = 0;        ///< Its number within its mode.
    int stage = 0;
    std::vector<std::string> crowns;  ///< The songs crowned in this stage; in the final one, since the one before.

    bool IsEphemeral() const { return mode == "ephemeral"; }

    /// False for a song that is already crowned.
    bool flagCrown(std::string_view songcode);
    /// Pays for crowns that no stage needs, in the stage's material.
    void crownDrops(int overflowCrowns) const;
    void completeStage();
};

}  // namespace vf
