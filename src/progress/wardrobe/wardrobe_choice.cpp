/*
 * Settles which outfit is in effect and who is seen in it, and remembers the player's choices.
 * Three slots are asked in a fixed order: the temporary outfit, the outfit of the selected event,
 * then the chosen one. A slot holds a position in the collection, and kNone, like any position out
 * of range, counts as empty. Changes to the first two slots go through SwitchOutfit(), while the
 * player's own choice goes through SetCrossdressing() and then SetOutfitID(), which also file it
 * under the current folder.
 */
#include <string>

#include "core/state/game_state.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

constexpr int kNone = -1;

WardrobeRecords& Records() { return *Wardrobe::wardrobeRecords; }

/// The position of the first outfit from `start` on that matches.
int FindPosition(const auto& matches, int start = 0) {
    // OutfitAt() gives null past the last outfit, which ends the loop. A start beyond the end
    // therefore yields kNone at once, so callers may pass "position + 1" without checking.
    for (int position = start; const Outfit* outfit = Wardrobe::OutfitAt(position); ++position)
        if (matches(*outfit)) return position;
    return kNone;
}

int FirstOutfitOf(std::string_view character, int start = 0) {
    return FindPosition([&](const Outfit& outfit) { return outfit.character == character; }, start);
}

bool BelongsTo(int position, std::string_view character) {
    const Outfit* outfit = Wardrobe::OutfitAt(position);
    return outfit && outfit->character == character;
}

// The event slot can stay filled after the event is deselected, so the selection is tested first
// and a leftover position has no effect.
Outfit* EventOutfit() { return GameState::SelectedEvent ? Wardrobe::OutfitAt(Wardrobe::eventOutfitID) : nullptr; }

/// Who is seen in an outfit.
const std::string& RoleOf(const Outfit& outfit, bool crossdressing) {
    // Static because the function returns a reference, which must stay valid after the call.
    static const std::string brother = "Zadadu";
    static const std::string sister = "Hitori";
    if (!crossdressing) return outfit.character;
    return outfit.character == brother ? sister : brother;
}

/// Neither the outfit left nor the outfit taken keeps the modifiers of a song.
void SwitchOutfit(int& slot, int position) {
    // Clearing has to happen on both sides of the assignment, as Outfit() answers differently
    // before and after it. The second call reaches whatever is then in effect, which need not be
    // the outfit at `position`: a temporary outfit hides a newly set event outfit.
    Wardrobe::Outfit().clearMods();
    slot = position;
    Wardrobe::Outfit().clearMods();
}

}  // namespace

Outfit& Wardrobe::Outfit() {
    for (vf::Outfit* outfit : {OutfitAt(tempOutfitID), EventOutfit(), OutfitAt(OutfitID())})
        if (outfit) return *outfit;
    static vf::Outfit standIn;
    return standIn;
}

// Follows the same order of slots as Outfit(), and each slot brings its own rule. A temporary
// outfit uses the flag set along with it, and an event outfit goes by ability and stage: with
// "Reactor", stage 3 gives true and stage 4 false. The saved flag counts only when the chosen
// outfit belongs to one of the two who can swap.
bool Wardrobe::Crossdressing() {
    if (OutfitAt(tempOutfitID)) return storyCrossdressing;
    if (const vf::Outfit* outfit = EventOutfit())
        return outfit->ability == "Reactor" && GameState::SelectedEvent->stage % 2 == 1;
    return Records().crossdressing && (BelongsTo(OutfitID(), "Zadadu") || BelongsTo(OutfitID(), "Hitori"));
}

const std::string& Wardrobe::Character() { return RoleOf(Outfit(), Crossdressing()); }

// The crossdressing flag picks the character under whom the outfit is filed, so set the flag
// first. With it on, an outfit of "Hitori" is remembered for "Zadadu". A position without an
// outfit changes nothing.
void Wardrobe::SetOutfitID(int position) {
    const vf::Outfit* outfit = OutfitAt(position);
    if (!outfit) return;
    Records().outfitID = position;
    Records().characterOutfit[RoleOf(*outfit, Records().crossdressing)] = position;
    Records().folderOutfit[GameState::Folder] = position;
}

void Wardrobe::SetCrossdressing(bool value) {
    Records().crossdressing = value;
    Records().folderCross[GameState::Folder] = value;
}

bool Wardrobe::changeOutfitByFolder(std::string_view folder) {
    const int position = Records().folderOutfit.ValueOr(folder, kNone);
    // An unknown folder or a stale position is turned down before the flag or the choice is
    // touched.
    if (!OutfitAt(position)) return false;
    SetCrossdressing(Records().folderCross.ValueOr(folder, false));
    SetOutfitID(position);
    return true;
}

bool Wardrobe::changeCharacter(std::string_view character) {
    const int position = Records().characterOutfit.ValueOr(character, kNone);
    if (!OutfitAt(position)) return false;
    // The flag is worked out from ownership. If the outfit remembered for "Zadadu" belongs to
    // "Hitori", it was filed while crossdressing, and the flag has to be on again.
    SetCrossdressing(!BelongsTo(position, character));
    SetOutfitID(position);
    return true;
}

void Wardrobe::cycleOutfit() {
    const std::string_view character = Outfit().character;
    // Wraps around among the outfits of one owner. If they sit at 2, 5 and 9 and 9 is chosen, the
    // search from 10 finds nothing and the choice returns to 2.
    const int next = FirstOutfitOf(character, OutfitID() + 1);
    SetOutfitID(next != kNone ? next : FirstOutfitOf(character));
}

void Wardrobe::removeZadadu() {
    if (!loaded) return;
    int fallback = 0;
    for (const std::string folder : {"Grace", "Sera", "Zadadu", "Hakuno"}) {
        Records().folderCross[folder] = false;
        // The folder "Zadadu" gets the first outfit of "Hitori", the others the first of their own
        // character. Folders whose remembered outfit is not his keep it, though their
        // crossdressing flag is reset either way.
        const int replacement = FirstOutfitOf(folder == "Zadadu" ? "Hitori" : folder);
        if (replacement == kNone || !BelongsTo(Records().folderOutfit.ValueOr(folder, kNone), "Zadadu")) continue;
        Records().folderOutfit[folder] = replacement;
        if (folder == "Zadadu") fallback = replacement;
    }
    // The choice in use moves to the outfit just given to the folder "Zadadu", or to position 0 if
    // that folder was not changed.
    if (BelongsTo(OutfitID(), "Zadadu")) {
        Records().outfitID = fallback;
        Records().crossdressing = false;
    }
    SaveManager::save.wardrobeRecords = wardrobeRecords;
}

void Wardrobe::setTempOutfit(std::string_view character, std::string_view outfit) {
    const bool borrowed = character == "Zadadu" && outfit == "Black Heart";  // It is his sister's.
    // For the borrowed outfit the owner is not compared, so the name alone decides. "Stage"
    // matches a stage outfit of the character whatever its name is.
    const int position = FindPosition([&](const vf::Outfit& candidate) {
        return (borrowed || candidate.character == character) &&
               (candidate.name == outfit || (outfit == "Stage" && candidate.IsStageOutfit()));
    });
    // Without a match the slot and the story flag stay as they are, and just the modifiers are
    // cleared.
    if (position == kNone) return Outfit().clearMods();
    storyCrossdressing = borrowed;
    SwitchOutfit(tempOutfitID, position);
}

void Wardrobe::clearTempOutfit() {
    storyCrossdressing = false;
    SwitchOutfit(tempOutfitID, kNone);
}

void Wardrobe::setEventOutfit(std::string_view character, std::string_view outfit) {
    const int position = FindPosition(
        [&](const vf::Outfit& candidate) { return candidate.character == character && candidate.name == outfit; });
    // An unknown outfit leaves the slot as it was, but the switch still clears the modifiers.
    SwitchOutfit(eventOutfitID, position != kNone ? position : eventOutfitID);
}

void Wardrobe::clearEventOutfit() { SwitchOutfit(eventOutfitID, kNone); }

}  // namespace vf
