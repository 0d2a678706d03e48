/*
 * Joins the saved records with the outfit table to form the collection, and writes the records
 * back to the save. Loading first checks the table, then adopts the save, merges and reorders the
 * outfits, grants free content, registers events, checks titles and restores the selection.
 * Positions change with the table, so outfits are recognised by character and name. The order of
 * the steps matters, as later ones work on the collection and records that earlier ones put in
 * place.
 */
#include <algorithm>
#include <utility>

#include "core/state/game_state.h"
#include "platform/assets/assets.h"
#include "platform/base/log.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/event_schedule.h"
#include "progress/wardrobe/outfit_table.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

constexpr std::string_view kOutfitTable = "tables/outfits.csv";
constexpr std::string_view kFirstTitle = "Initiate";
constexpr int kFirstInterstitialCooldown = 4;
constexpr int kLastFreeHeader = 4;
constexpr int kSilverPerGold = 3;

WardrobeRecords& Records() { return *Wardrobe::wardrobeRecords; }

void AdoptSavedRecords() {
    const Save& save = SaveManager::LoadData();
    Wardrobe::wardrobeRecords = save.wardrobeRecords;
    // A save may lack either container. Both are created empty here because later steps
    // dereference them unchecked.
    if (!Records().wardrobe) Records().wardrobe = OutfitList();
    if (!Records().songFolders) Records().songFolders = FolderMap();

    Wardrobe::unlockTitle(kFirstTitle);
    Wardrobe::unlockHeader(0);
    if (save.legacySave) Wardrobe::unlockTitle("Beta Tester");
    // Zero is taken as "not set yet" and replaced by the first cooldown.
    if (Records().interstitialCooldown == 0) Records().interstitialCooldown = kFirstInterstitialCooldown;
}

/// -1 when the list has no such outfit.
int PositionIn(const OutfitList& outfits, std::string_view character, std::string_view name) {
    const auto found = std::ranges::find_if(
        outfits, [&](const auto& outfit) { return outfit->character == character && outfit->name == name; });
    return found == outfits.end() ? -1 : static_cast<int>(found - outfits.begin());
}

/// Makes sure that a character has a folder and something to wear, in it and elsewhere.
void SetUpCharacter(const std::string& character, int position) {
    WardrobeRecords& records = Records();
    if (!Wardrobe::getFolder(character)) (*records.songFolders)[character] = {.joker = character == "Joker"};
    // Existing entries are kept, so a character without one gets the first of its outfits in the
    // table. The position refers to the saved list and is translated later by Reorder().
    if (!records.folderOutfit.contains(character)) records.folderOutfit[character] = position;
    if (!records.characterOutfit.contains(character)) records.characterOutfit[character] = position;
    if (!records.folderCross.contains(character)) records.folderCross[character] = false;
}

/// Brings the saved outfits up to date and appends the new ones. Returns them all in the table's order.
OutfitList MergeTable(const std::vector<OutfitLine>& table) {
    OutfitList& saved = *Records().wardrobe;
    OutfitList ordered;
    for (const OutfitLine& line : table) {
        int position = PositionIn(saved, line.character, line.name);
        if (position < 0) {
            // A line without data adds nothing new, but an outfit already saved under that name
            // keeps its place in the order and its saved state.
            if (!line.data) continue;
            position = static_cast<int>(saved.size());
            saved.push_back(std::make_shared<Outfit>(*line.data));
            if (saved.back()->IsStageOutfit()) saved.back()->unlock();
        } else if (line.data) {
            saved[position]->updateData(*line.data);
        }
        SetUpCharacter(line.character, position);
        // Both lists share the same outfit objects, so progress is carried over, not copied. Saved
        // outfits that the table does not name are left out.
        ordered.push_back(saved[position]);
    }
    return ordered;
}

/// Makes `ordered` the collection. The remembered choices follow their outfits, and go with those that are gone.
void Reorder(OutfitList ordered) {
    // Translates an old position into a new one by way of character and name. It reads the old
    // collection, so it has to run before the new one is installed.
    const auto follow = [&](int position) {
        const Outfit* outfit = Wardrobe::OutfitAt(position);
        return outfit ? PositionIn(ordered, outfit->character, outfit->name) : -1;
    };
    for (auto* choices : {&Records().folderOutfit, &Records().characterOutfit})
        for (const auto& [owner, position] : std::exchange(*choices, {}))
            if (const int moved = follow(position); moved >= 0) (*choices)[owner] = moved;
    const int chosen = follow(Wardrobe::OutfitID());
    Records().wardrobe = std::move(ordered);
    // Comes after the replacement, because SetOutfitID() checks against the current collection. A
    // choice that is gone falls back to the first outfit.
    Wardrobe::SetOutfitID(std::max(chosen, 0));
}

void UnlockFreeContent() {
    for (const char* name : {"Summer Breeze", "Summer Splash", "Summer Blaze", "Summer Stray"})
        if (Outfit* outfit = Wardrobe::FirstOutfitNamed(name)) outfit->unlock();
    for (const char* title : {"Supporter", "Patron", "Conqueror"}) Wardrobe::unlockTitle(title);
    // Starts at 1, since header 0 was unlocked when the records were adopted.
    for (int header = 1; header <= kLastFreeHeader; ++header) Wardrobe::unlockHeader(header);
}

void CheckTitles() {
    Wardrobe::checkStyles();
    Wardrobe::checkTitleCount();
    Wardrobe::checkBadges();
    Wardrobe::checkEventOutfits();
    // Comes last, after the checks that can add titles. The fallback was unlocked when the records
    // were adopted, so it can be worn.
    if (!Wardrobe::hasTitle(Wardrobe::Title())) Wardrobe::SetTitle(kFirstTitle);
}

void RestoreSelection() {
    if (auto& event = GameState::SelectedEvent) {
        // The selection still points into the record that was replaced, where crowns would be lost.
        if (auto current = Wardrobe::getCrownEvent(event->mode, event->id)) event = std::move(current);
        // Loading has emptied the event slot, so the outfit of an event still selected must be put
        // on again.
        Wardrobe::setEventOutfit(event->character, event->outfit);
    }
    if (GameState::Folder != "None") Wardrobe::changeOutfitByFolder(GameState::Folder);
}

void ConvertGold() {
    // Gold is set to zero in the same step that reads it, so it cannot be converted twice: 5 gold
    // become 15 silver and 0 gold.
    if (Wardrobe::GoldCoinz() > 0) Wardrobe::addSilverCoinz(kSilverPerGold * std::exchange(Records().goldCoinz, 0));
}

}  // namespace

bool Wardrobe::loadOutfitData() { return loadOutfitData(Assets::Read(kOutfitTable)); }

bool Wardrobe::loadOutfitData(std::string_view outfitTable) {
    const std::vector<OutfitLine> table = ParseOutfitTable(outfitTable);
    // Tested before any state changes, so a table without outfit data leaves an earlier wardrobe
    // intact.
    if (std::ranges::none_of(table, [](const OutfitLine& line) { return line.data.has_value(); })) {
        Log::Error("The outfit table holds no outfit; the wardrobe is left as it was.");
        return false;
    }
    // Both slots hold positions in the old collection, which would mean other outfits in the new
    // one. The timers start empty because addRuntime() appends without looking for duplicates.
    tempOutfitID = eventOutfitID = -1;
    eventTimers.clear();
    AdoptSavedRecords();
    Reorder(MergeTable(table));
    // Set before the remaining steps, because saveWardrobeData() does nothing until then.
    loaded = true;
    UnlockFreeContent();
    updateRemOutfits();
    birthdayEvent();
    RegisterCrownEvents();
    CheckTitles();
    RestoreSelection();
    ConvertGold();
    ++GameState::WardrobeLoadedCount;
    return true;
}

void Wardrobe::EnsureLoaded() {
    // If the first load fails, the flag stays false and the next call tries again.
    if (!loaded) loadOutfitData();
}

void Wardrobe::saveWardrobeData() {
    // Before loading, the records in memory do not come from the save and must not replace it.
    if (!loaded) return;
    SaveManager::save.wardrobeRecords = wardrobeRecords;
    SaveManager::SaveData();
}

}  // namespace vf
