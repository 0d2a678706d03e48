/*
 * Gives the schema layer a text name for each saved member of the record types, and holds the few
 * methods that the record itself needs. Each `Describe` pairs names with member pointers, and
 * `save_format.cpp` starts from `TypeOf<Save>()` for encoding and decoding alike, so one list
 * serves both directions. A member left out of its list is not stored. `SongRecord::Key` fixes how
 * charts are keyed in `songRecords`, and `FindRecord` depends on it, so whatever adds a song
 * record has to build its key there too.
 */
#include "progress/save/save.h"

#include "platform/reflect/schema.h"
#include "progress/save/wardrobe_records.h"

namespace vf {

// The order in which a record lists its fields is their order in the file.

EnumNames Describe(Grade) {
    using enum Grade;
    return {{"SS_PLUS", SS_PLUS},
            {"SS", SS},
            {"S_PLUS", S_PLUS},
            {"S", S},
            {"AA", AA},
            {"A", A},
            {"B", B},
            {"C", C},
            {"D", D},
            {"F", F},
            {"NONE", NONE}};
}

// `SaveManager::SetMetaStatus` compares these by their declared order, ZADADU 0, HITORI 1 and BOTH
// 2, so a new stage belongs in the enum at its rank; this list only supplies the names.
EnumNames Describe(MetaStatus) {
    using enum MetaStatus;
    return {{"ZADADU", ZADADU}, {"HITORI", HITORI}, {"BOTH", BOTH}};
}

// `lacksSettings` and `lacksExSettings` have no line here, because `DecodeSave` works them out
// afresh for each file.
void Save::Describe(Schema<Save>& s) {
    // `DecodeSave` looks for this exact name among the absent fields, as it does for `settings`
    // and `exSettings`. Changing one of the three here alone would leave that test asking for a
    // name that is no longer in use.
    s.Field("songRecords", &Save::songRecords);
    s.Field("brelRecords", &Save::brelRecords);
    // Held by pointer, so it can come back null from a file; `DecodeSave` then counts the record
    // as not intact and puts empty records in its place.
    s.Field("wardrobeRecords", &Save::wardrobeRecords);
    s.Field("settings", &Save::settings);
    s.Field("exSettings", &Save::exSettings);
    s.Field("betaSave", &Save::betaSave);
    s.Field("legacySave", &Save::legacySave);
    s.Field("areaScripts", &Save::areaScripts);
    s.Field("purchasedLostData", &Save::purchasedLostData);
    s.Field("rerollAreaScript", &Save::rerollAreaScript);
    s.Field("Username", &Save::Username);
    s.Field("JokerName", &Save::JokerName);
    s.Field("herz", &Save::herz);
    s.Field("uraHerz", &Save::uraHerz);
    s.Field("Chapter0Progress", &Save::Chapter0Progress);
    s.Field("Chapter1Progress", &Save::Chapter1Progress);
    s.Field("Chapter2Progress", &Save::Chapter2Progress);
    s.Field("Chapter3Progress", &Save::Chapter3Progress);
    s.Field("Chapter4Progress", &Save::Chapter4Progress);
    s.Field("Chapter5Progress", &Save::Chapter5Progress);
    s.Field("Chapter6Progress", &Save::Chapter6Progress);
    s.Field("Chapter6Ready", &Save::Chapter6Ready);
    s.Field("storyGlobals", &Save::storyGlobals);
    s.Field("ContinueChapter", &Save::ContinueChapter);
    s.Field("ContinuePost", &Save::ContinuePost);
    s.Field("Locale", &Save::Locale);
    s.Field("QZTCourage", &Save::QZTCourage);
    s.Field("VKBCourage", &Save::VKBCourage);
    s.Field("VKBDisband", &Save::VKBDisband);
    s.Field("Railroad", &Save::Railroad);
    s.Field("RailroadOutfit", &Save::RailroadOutfit);
    s.Field("RailroadDiff", &Save::RailroadDiff);
    s.Field("RailroadChar", &Save::RailroadChar);
    s.Field("RailroadAngel", &Save::RailroadAngel);
    s.Field("metaStatus", &Save::metaStatus);
    // Passed to `SQLHandler::CloudSave`, and set by `InstallCloudCopy`, since a copy that was
    // fetched shows that the host has one.
    s.Field("HasCloudSaved", &Save::HasCloudSaved);
    s.Field("version", &Save::version);
    s.Field("authToken", &Save::authToken);
    // Stored with the record, so replacing the record would replace the hourly count as well;
    // `Install` in the cloud code puts this device's list back for that reason.
    s.Field("cloudTimes", &Save::cloudTimes);
    s.Field("scoresUploaded", &Save::scoresUploaded);
    s.Field("askedForReview", &Save::askedForReview);
}

void SongRecord::Describe(Schema<SongRecord>& s) {
    s.Field("BestTotalScore", &SongRecord::BestTotalScore);
    s.Field("BestVerseScore", &SongRecord::BestVerseScore);
    s.Field("BestOverflow", &SongRecord::BestOverflow);
    s.Field("BestVerseTPPercentage", &SongRecord::BestVerseTPPercentage);
    s.Field("BestVerseStar", &SongRecord::BestVerseStar);
    s.Field("Grade", &SongRecord::Grade);
    s.Field("TPPercentage", &SongRecord::TPPercentage);
    s.Field("StoryClear", &SongRecord::StoryClear);
    s.Field("Uploaded", &SongRecord::Uploaded);
}

void BrelRecord::Describe(Schema<BrelRecord>& s) {
    s.Field("Score", &BrelRecord::Score);
    s.Field("Grade", &BrelRecord::Grade);
    s.Field("Style", &BrelRecord::Style);
    s.Field("Uploaded", &BrelRecord::Uploaded);
}

void Settings::Describe(Schema<Settings>& s) {
    s.Field("GlobalOffset", &Settings::GlobalOffset);
    s.Field("VisualDelay", &Settings::VisualDelay);
    s.Field("AutoScrollSpeed", &Settings::AutoScrollSpeed);
    s.Field("ScrollSpeedStandard", &Settings::ScrollSpeedStandard);
    s.Field("ScrollSpeedBPM", &Settings::ScrollSpeedBPM);
    s.Field("MusicVolume", &Settings::MusicVolume);
    s.Field("SFXVolume", &Settings::SFXVolume);
    s.Field("HitVolume", &Settings::HitVolume);
}

void EXSettings::Describe(Schema<EXSettings>& s) {
    s.Field("TextSpeed", &EXSettings::TextSpeed);
    s.Field("Autoscroll", &EXSettings::Autoscroll);
    s.Field("ModelLite", &EXSettings::ModelLite);
    s.Field("AudioBuffer", &EXSettings::AudioBuffer);
    s.Field("GFXLite", &EXSettings::GFXLite);
    s.Field("DockIndicator", &EXSettings::DockIndicator);
    s.Field("DashRegrab", &EXSettings::DashRegrab);
    s.Field("LegacyBar", &EXSettings::LegacyBar);
}

void WardrobeRecords::Describe(Schema<WardrobeRecords>& s) {
    // A null here or in `songFolders` makes `DecodeSave` report lost data, which sends `LoadData`
    // to the backup.
    s.Field("wardrobe", &WardrobeRecords::wardrobe);
    s.Field("songFolders", &WardrobeRecords::songFolders);
    s.Field("folderOutfit", &WardrobeRecords::folderOutfit);
    s.Field("characterOutfit", &WardrobeRecords::characterOutfit);
    s.Field("outfitID", &WardrobeRecords::outfitID);
    s.Field("crossdressing", &WardrobeRecords::crossdressing);
    s.Field("folderCross", &WardrobeRecords::folderCross);
    s.Field("dropInventory", &WardrobeRecords::dropInventory);
    s.Field("bronzeCoinz", &WardrobeRecords::bronzeCoinz);
    s.Field("silverCoinz", &WardrobeRecords::silverCoinz);
    s.Field("goldCoinz", &WardrobeRecords::goldCoinz);
    s.Field("nextCollectionTime", &WardrobeRecords::nextCollectionTime);
    s.Field("localCollectionTime", &WardrobeRecords::localCollectionTime);
    s.Field("dailySilvers", &WardrobeRecords::dailySilvers);
    s.Field("adWatchTime", &WardrobeRecords::adWatchTime);
    s.Field("interstitialCooldown", &WardrobeRecords::interstitialCooldown);
    s.Field("eventBuff", &WardrobeRecords::eventBuff);
    s.Field("eventEndTime", &WardrobeRecords::eventEndTime);
    s.Field("eventChar", &WardrobeRecords::eventChar);
    s.Field("unlockedTitles", &WardrobeRecords::unlockedTitles);
    s.Field("title", &WardrobeRecords::title);
    s.Field("achievementStats", &WardrobeRecords::achievementStats);
    // A separate member from `Save::brelRecords`; the two belong to different types, so the shared
    // name does not clash.
    s.Field("brelRecords", &WardrobeRecords::brelRecords);
    s.Field("crownEvents", &WardrobeRecords::crownEvents);
    s.Field("graceMaso", &WardrobeRecords::graceMaso);
    s.Field("seraMaso", &WardrobeRecords::seraMaso);
    s.Field("zadaduMaso", &WardrobeRecords::zadaduMaso);
    s.Field("hakunoMaso", &WardrobeRecords::hakunoMaso);
    s.Field("unlockedHeaders", &WardrobeRecords::unlockedHeaders);
    s.Field("header", &WardrobeRecords::header);
    s.Field("uraHZ", &WardrobeRecords::uraHZ);
    s.Field("boostPrefCache", &WardrobeRecords::boostPrefCache);
    s.Field("boostPrefCacheChallenge", &WardrobeRecords::boostPrefCacheChallenge);
    s.Field("conquerorLevel", &WardrobeRecords::conquerorLevel);
}

// A new record thus has wardrobe records from the start. Copying a `Save` copies only the pointer,
// so both copies share one `WardrobeRecords`. The body is here because the header only
// forward-declares that type.
Save::Save() : wardrobeRecords(std::make_shared<WardrobeRecords>()) {}

const SongRecord* Save::FindRecord(std::string_view songCode, Difficulty difficulty) const {
    return songRecords.Find(SongRecord::Key(songCode, difficulty));
}

std::string SongRecord::Key(std::string_view songCode, Difficulty difficulty) {
    // The difficulty goes in as its enum number, so the code "abc" with value 2 gives "abc2".
    // Renumbering `Difficulty` would cut existing records off from their charts.
    return std::string(songCode) + std::to_string(static_cast<int>(difficulty));
}

}  // namespace vf
