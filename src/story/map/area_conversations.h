#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ordered_map.h"

// Which area conversation is on offer, and what it pays.
namespace vf {

/// What the name of a conversation, "location-chapter-number-flags", tells.
struct AreaScript {
    static AreaScript Parse(std::string_view name);

    std::string location;
    std::string flags;  ///< A "1" for each of `kStoryCharacters` who takes part.
};

std::vector<std::string_view> CharactersOf(std::string_view flags);

/// The conversations that the player's progress has opened.
std::vector<std::string_view> AreaPool();

/// Draws a conversation if a song has been started since the last draw, or withdraws one that has been played. Gives
/// the offer, which is empty when there is none.
std::string UpdateAreaOffer();

OrderedMap<std::string, int> AreaDrops(const std::vector<std::string_view>& characters);

}  // namespace vf
