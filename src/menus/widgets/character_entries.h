#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "progress/save/save.h"

namespace vf {

// Which entry of its list a widget that follows the character shows. The lists run Grace, Sera, Zadadu, Hakuno, Hitori,
// Joker, and may stop after the fourth or the fifth.

/// What a widget takes into account besides the outfit in use.
struct CharacterSource {
    /// The folder, when one is chosen, decides.
    bool folderDependent = false;
    /// The twins' swapping of roles counts.
    bool crossdressingDependent = false;

    /// In the twins' folder only a widget that `canShowHitori` ever gets her.
    std::string Character(bool canShowHitori) const;
};

struct SpriteEntries {
    size_t count = 0;
    /// The fifth entry is Joker's, not Hitori's.
    bool jokerFifth = false;
    /// While the story has only one twin on stage, that one stands for both.
    bool weirdoBehavior = false;

    bool HasHitori() const { return count > 4 && !jokerFifth; }
    /// Nothing for an unknown character.
    std::optional<int> IndexOf(std::string_view character, MetaStatus status) const;
};

std::optional<int> FontIndexOf(std::string_view character, size_t materials);

}  // namespace vf
