/*
 * Publishes outfits, folders, crown events and the wardrobe under fixed names, through which
 * scripts and the save file reach them. Each Describe hands a schema its fields, which are bound
 * to the stored data, its properties, which go through getters and setters, and its operations,
 * which are callable functions. Outfit, Folder and CrownEvent are bound by pointers to members,
 * while Wardrobe has static members and is bound by plain addresses. The strings are the outward
 * names, so changing one breaks whatever still uses the old name, while a C++ member can be
 * renamed freely.
 */
#include "platform/reflect/schema.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

/// Stands for whichever outfit is in use, so that a script's path can lead into it.
struct OutfitInUse {
} outfitInUse;

}  // namespace

// This specialisation has to stand before Wardrobe::Describe, which binds a field of this type;
// C++ does not allow a template to be specialised after it has been instantiated for the same
// type.
template <>
struct Codec<OutfitInUse> {
    static OutfitInUse Read(const Value& value, Object*) { value.Fail("the outfit in use is chosen by its OutfitID"); }
    static Value Write(OutfitInUse) { return ToValue(Wardrobe::Outfit()); }
    // Asks the wardrobe anew on every call, so a path follows a change of outfit and a change made
    // through it lands in the real outfit, not in a copy.
    static Outfit* Target(OutfitInUse) { return &Wardrobe::Outfit(); }
};

// The order in which a record lists its fields is their order in the save file.

void Outfit::Describe(Schema<Outfit>& s) {
    s.Field("unlocked", &Outfit::unlocked);
    s.Field("crowns", &Outfit::crowns);
    s.Field("ephemeral", &Outfit::ephemeral);
    s.Field("character", &Outfit::character);
    s.Field("androgynous", &Outfit::androgynous);
    s.Field("name", &Outfit::name);
    s.Field("ability", &Outfit::ability);
    s.Field("artist", &Outfit::artist);
    s.Field("artID", &Outfit::artID);
    s.Field("spriteFile", &Outfit::spriteFile);
    s.Field("bodyX", &Outfit::bodyX);
    s.Field("bodyY", &Outfit::bodyY);
    s.Field("faceX", &Outfit::faceX);
    s.Field("faceY", &Outfit::faceY);
    s.Field("level", &Outfit::level);
    s.Field("totalEXP", &Outfit::totalEXP);
    s.Field("ignitions", &Outfit::ignitions);
    // The next four maps belong together: totalStats caches the clamped sums of the other three.
    // It cannot be rebuilt from them alone, as it also holds the statPoints and spentPoints
    // counters.
    s.Field("baseStats", &Outfit::baseStats);
    s.Field("spentPoints", &Outfit::spentPoints);
    s.Field("temporaryStats", &Outfit::temporaryStats);
    s.Field("totalStats", &Outfit::totalStats);
    // The position in the rank rotation goes with temporaryStats, so that a later loss of ranks
    // carries on from the right place.
    s.Field("nerfIndex", &Outfit::nerfIndex);
    // Differs from the field "level" only in its capital letter. This one goes through Level and
    // SetLevel, the field straight to the stored number.
    s.Property("Level", &Outfit::Level, &Outfit::SetLevel);
    // This property and those after it have a getter and no setter, since they are results and not
    // stored values.
    s.Property("Ignitions", &Outfit::Ignitions);
    s.Property("StatPoints", &Outfit::StatPoints);
    // PW needs this property, because getStat answers 0 for anything that is not a rank.
    s.Property("PW", &Outfit::PW);
    s.Property("HP", &Outfit::HP);
    s.Property("ATK", &Outfit::ATK);
    s.Property("SPC", &Outfit::SPC);
    s.Property("TEC", &Outfit::TEC);

    s.Operation("unlock", &Outfit::unlock);
    s.Operation("gainEXP", &Outfit::gainEXP);
    s.Operation("toNextLevel", &Outfit::toNextLevel);
    s.Operation("capped", &Outfit::capped);
    s.Operation("resetLevel", &Outfit::resetLevel);
    s.Operation("setToIgnition", &Outfit::setToIgnition);
    s.Operation("getIgnitionMats", &Outfit::getIgnitionMats);
    s.Operation("getIgnitionCost", &Outfit::getIgnitionCost);
    s.Operation("canIgnite", &Outfit::canIgnite);
    s.Operation("ignite", &Outfit::ignite);
    s.Operation("getStat", &Outfit::getStat);
    s.Operation("getBaseStat", &Outfit::getBaseStat);
    s.Operation("modifyStat", &Outfit::modifyStat);
    // After a direct change to baseStats, spentPoints or temporaryStats, the cached total is stale
    // until this runs for that stat. modifyStat and spendPoint do it themselves.
    s.Operation("updateTotal", &Outfit::updateTotal);
    s.Operation("canSS", &Outfit::canSS);
    s.Operation("isMaxed", &Outfit::isMaxed);
    s.Operation("canLevel", &Outfit::canLevel);
    s.Operation("spendPoint", &Outfit::spendPoint);
    // Makes sense only when at least one point is spent, as the material is picked by that number
    // less one.
    s.Operation("getRespecMats", &Outfit::getRespecMats);
    s.Operation("getRespecCost", &Outfit::getRespecCost);
    s.Operation("canRespec", &Outfit::canRespec);
    // Checks canRespec itself and returns false without taking anything when the check fails.
    s.Operation("respec", &Outfit::respec);
    s.Operation("clearMods", &Outfit::clearMods);
    s.Operation("calculateStoryBuffs", &Outfit::calculateStoryBuffs);
    s.Operation("DivinityBreak", &Outfit::DivinityBreak);
    // The outward name belongs to a different function. The member calculateSongMods wants loaded
    // song and chart objects, while CalculateModsFor takes a song code and a difficulty, loads
    // both and throws std::invalid_argument for an unknown song.
    s.Operation("calculateSongMods", &Outfit::CalculateModsFor);
}

void Folder::Describe(Schema<Folder>& s) {
    s.Field("level", &Folder::level);
    s.Field("totalEXP", &Folder::totalEXP);
    s.Field("joker", &Folder::joker);
    s.Property("EffectiveCap", &Folder::EffectiveCap);
    s.Operation("gainEXP", &Folder::gainEXP);
    s.Operation("toNextLevel", &Folder::toNextLevel);
    s.Operation("capLevel", &Folder::capLevel);
}

void CrownEvent::Describe(Schema<CrownEvent>& s) {
    s.Field("character", &CrownEvent::character);
    s.Field("outfit", &CrownEvent::outfit);
    // The mode and the id together identify an event; getCrownEvent looks it up by this pair.
    s.Field("mode", &CrownEvent::mode);
    s.Field("id", &CrownEvent::id);
    s.Field("stage", &CrownEvent::stage);
    s.Field("crowns", &CrownEvent::crowns);
    s.Operation("flagCrown", &CrownEvent::flagCrown);
    s.Operation("crownDrops", &CrownEvent::crownDrops);
    s.Operation("completeStage", &CrownEvent::completeStage);
}

void Wardrobe::Describe(Schema<Wardrobe>& s) {
    // Binds the shared pointer itself and not the records behind it, so the field stays right when
    // another set of records is put in its place.
    s.Field("wardrobeRecords", &wardrobeRecords);
    // Here and in the next field, -1 means that no outfit is forced.
    s.Field("tempOutfitID", &tempOutfitID);
    s.Field("eventOutfitID", &eventOutfitID);
    s.Field("storyCrossdressing", &storyCrossdressing);
    s.Field("loaded", &loaded);
    s.Field("bondLevelCap", &bondLevelCap);
    // Leads to the outfit in effect, which can be a temporary one or the event's. OutfitID below
    // is the player's own choice, so setting it need not change what this leads to.
    s.Field("Outfit", &outfitInUse);
    s.Property("Crossdressing", &Crossdressing, &SetCrossdressing);
    s.Property("OutfitID", &OutfitID, &SetOutfitID);
    s.Property("Title", &Title, &SetTitle);
    s.Property("Header", &Header, &SetHeader);
    s.Property("UraHZ", &UraHZ, &SetUraHZ);
    s.Property("DailySilvers", &DailySilvers, &SetDailySilvers);
    s.Property("InterstitialCooldown", &InterstitialCooldown, &SetInterstitialCooldown);
    s.Property("BoostCache", &BoostCache, &SetBoostCache);
    // Reads back as at least 1: after a 0 is set, the getter still gives 1.
    s.Property("BoostCacheChallenge", &BoostCacheChallenge, &SetBoostCacheChallenge);
    s.Property("Character", &Character);
    s.Property("Collection", &Collection);
    s.Property("Size", &Size);
    // Has no setter; the level moves on through incrementConqueror.
    s.Property("ConquerorLevel", &ConquerorLevel);
    s.Property("ConquerorTitle", &ConquerorTitle);
    s.Property("TotalCoinz", &TotalCoinz);
    s.Property("BronzeCoinz", &BronzeCoinz);
    s.Property("SilverCoinz", &SilverCoinz);
    s.Property("GoldCoinz", &GoldCoinz);

    // loadOutfitData is overloaded, so its bare address would be ambiguous. The lambda picks the
    // version without arguments, which uses the packaged table.
    s.Operation("loadOutfitData", [] { return loadOutfitData(); });
    s.Operation("saveWardrobeData", &saveWardrobeData);
    s.Operation("changeOutfitByFolder", &changeOutfitByFolder);
    s.Operation("changeCharacter", &changeCharacter);
    s.Operation("cycleOutfit", &cycleOutfit);
    s.Operation("setTempOutfit", &setTempOutfit);
    s.Operation("clearTempOutfit", &clearTempOutfit);
    s.Operation("setEventOutfit", &setEventOutfit);
    s.Operation("clearEventOutfit", &clearEventOutfit);
    s.Operation("removeZadadu", &removeZadadu);
    s.Operation("getOutfitByName", &getOutfitByName);
    s.Operation("noIgnitions", &noIgnitions);
    s.Operation("OutfitsForChar", &OutfitsForChar);
    s.Operation("OutfitLevelSum", &OutfitLevelSum);
    s.Operation("MinOutfitLevelByName", &MinOutfitLevelByName);
    s.Operation("countUnlockedStyles", &countUnlockedStyles);
    s.Operation("resetOutfitLevels", &resetOutfitLevels);
    s.Operation("getFolder", &getFolder);
    s.Operation("gainFolderEXP", &gainFolderEXP);
    s.Operation("unlockTitle", &unlockTitle);
    s.Operation("hasTitle", &hasTitle);
    s.Operation("unlockHeader", &unlockHeader);
    s.Operation("getHeaderList", &getHeaderList);
    s.Operation("incrementConqueror", &incrementConqueror);
    s.Operation("checkBadges", &checkBadges);
    s.Operation("checkEventOutfits", &checkEventOutfits);
    s.Operation("checkBurns", &checkBurns);
    // The default for ignoreAngel is not part of the function's type, so the schema sees three
    // parameters here.
    s.Operation("incrementStat", &incrementStat);
    s.Operation("resetStat", &resetStat);
    s.Operation("checkStat", &checkStat);
    s.Operation("flagBestGrade", &flagBestGrade);
    s.Operation("checkTotalClearsAboveGradeOnDiff", &checkTotalClearsAboveGradeOnDiff);
    s.Operation("checkAllClearedOnGradeFromList", &checkAllClearedOnGradeFromList);
    s.Operation("brel", &brel);
    s.Operation("brelConvert", &brelConvert);
    s.Operation("BrelCallback", &BrelCallback);
    // Fills in the callback, which a script could not pass, and leaves the record's key as the
    // sole argument.
    s.Operation("brelHandle", [](const std::string& songDiffCode) { return brelHandle(songDiffCode, BrelCallback); });
    s.Operation("updateRemOutfits", &updateRemOutfits);
    s.Operation("birthdayEvent", &birthdayEvent);
    s.Operation("addDrops", &addDrops);
    s.Operation("spendItems", &spendItems);
    s.Operation("getItems", &getItems);
    s.Operation("wipeInventory", &wipeInventory);
    s.Operation("getCrownEvent", &getCrownEvent);
    s.Operation("initEvent", &initEvent);
    s.Operation("getCrownEventByOutfit", &getCrownEventByOutfit);
    s.Operation("currentEvents", &currentEvents);
    s.Operation("formatEventRerunTime", &formatEventRerunTime);
    s.Operation("formatEventRemainingTime", &formatEventRemainingTime);
    s.Operation("crownEventDuration", &crownEventDuration);
    s.Operation("eventBuffActive", &eventBuffActive);
    s.Operation("eventDuration", &eventDuration);
    s.Operation("collectDailyCoinz", &collectDailyCoinz);
    s.Operation("syncLocalTimer", &syncLocalTimer);
    s.Operation("logAd", &logAd);
    // This and addGoldCoinz change the records in memory only, so a save has to follow, unlike the
    // three spending calls below, which save when they succeed.
    s.Operation("addSilverCoinz", &addSilverCoinz);
    s.Operation("addGoldCoinz", &addGoldCoinz);
    s.Operation("spendCoin", &spendCoin);
    s.Operation("spendCoinz", &spendCoinz);
    s.Operation("spendGoldCoin", &spendGoldCoin);
}

}  // namespace vf
