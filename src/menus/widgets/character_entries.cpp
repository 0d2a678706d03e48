/*
 * Settles which character a widget follows, and then which place in its list that character has.
 * Character weighs the outfit, the twins' swap and the folder; the index functions turn the name
 * into an entry and fall back on another when the list is too short.
 */
#include "menus/widgets/character_entries.h"

#include "core/state/game_state.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

// The values are list positions. The last two have no names because the fifth entry may be
// Hitori's or Joker's.
enum Entry { kGrace, kSera, kZadadu, kHakuno, kFifth, kSixth };

std::optional<int> FixedIndexOf(std::string_view character) {
    constexpr std::string_view kNames[] = {"Grace", "Sera", "Zadadu", "Hakuno"};
    for (int index = kGrace; index <= kHakuno; ++index)
        if (kNames[index] == character) return index;
    return std::nullopt;
}

}  // namespace

std::string CharacterSource::Character(bool canShowHitori) const {
    std::string character = Wardrobe::Outfit().character;
    // The swap comes before the folder is looked at, so a swapped Zadadu counts as Hitori below.
    if (crossdressingDependent && Wardrobe::Crossdressing()) character = character == "Zadadu" ? "Hitori" : "Zadadu";
    if (!folderDependent || GameState::Folder == "None") return character;
    if (GameState::Folder != "Zadadu") return GameState::Folder;
    // In this folder either the outfit or the story's status can call for Hitori, but a widget
    // without her entry still gets Zadadu.
    const bool hitorisTurn = character == "Hitori" || SaveManager::save.metaStatus == MetaStatus::HITORI;
    return hitorisTurn && canShowHitori ? "Hitori" : "Zadadu";
}

std::optional<int> SpriteEntries::IndexOf(std::string_view character, MetaStatus status) const {
    const int hitori = HasHitori() ? kFifth : kHakuno;
    if (character == "Zadadu" && weirdoBehavior && status == MetaStatus::HITORI) return hitori;
    if (character == "Hitori") return weirdoBehavior && status == MetaStatus::ZADADU ? kZadadu : hitori;
    // Six entries give Joker index 5. Five give 4 if the fifth is his, and otherwise he borrows
    // Zadadu's, index 2.
    if (character == "Joker") return count > kSixth ? kSixth : count > kFifth && jokerFifth ? kFifth : kZadadu;
    return FixedIndexOf(character);
}

std::optional<int> FontIndexOf(std::string_view character, size_t materials) {
    // Five materials give Hitori index 4, and one to four give Zadadu's 2. With none she gets 3,
    // the last of the built-in gradient colours.
    if (character == "Hitori") return materials > kFifth ? kFifth : materials > 0 ? kZadadu : kHakuno;
    if (character == "Joker") return materials > kSixth ? kSixth : kZadadu;
    return FixedIndexOf(character);
}

}  // namespace vf
