#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/play_enums.h"
#include "progress/save/song_record.h"
#include "progress/save/wardrobe_records.h"
#include "progress/time/time_manager.h"

namespace vf {

/// One run of a crown event.
struct EventRuntime {
    Date startDate;
    Date endDate;

    bool Contains(Date moment) const { return startDate <= moment && moment < endDate; }
};

/// The player's outfits, trophies, materials, events and coinz. Changes stay in memory until `saveWardrobeData`, unless
/// an operation says that it saves. A load ends every pointer to an outfit or a folder;
/// `GameState::WardrobeLoadedCount` tells when there has been one.
class Wardrobe {
public:
    static void Describe(Schema<Wardrobe>& s);

    static inline std::shared_ptr<WardrobeRecords> wardrobeRecords = std::make_shared<WardrobeRecords>();
    static inline bool loaded = false;
    static inline int bondLevelCap = 44;

    // Loading and saving (wardrobe_loading.cpp)

    /// Reads the save file again and joins its wardrobe with the outfit table (the packaged one, if none is given).
    /// A table without outfits is refused: the result is false and nothing changes.
    static bool loadOutfitData();
    static bool loadOutfitData(std::string_view outfitTable);
    static void EnsureLoaded();
    /// Writes the save file with this wardrobe in it. Does nothing before the wardrobe is loaded.
    static void saveWardrobeData();

    // The outfit in use (wardrobe_choice.cpp)

    static inline int tempOutfitID = -1;   ///< Forced by a story battle or the tutorial.
    static inline int eventOutfitID = -1;  ///< Counts only while an event is selected.
    static inline bool storyCrossdressing = false;

    /// The temporary outfit, else the event's, else the player's choice. Before the first load, a blank stand-in.
    static vf::Outfit& Outfit();
    /// The twins have swapped roles.
    static bool Crossdressing();
    static const std::string& Character();

    /// The player's own choice, which is remembered for its character and for the current folder.
    static int OutfitID() { return wardrobeRecords->outfitID; }
    static void SetOutfitID(int position);
    static void SetCrossdressing(bool value);
    /// These go back to a remembered choice; false when there is none.
    static bool changeOutfitByFolder(std::string_view folder);
    static bool changeCharacter(std::string_view character);
    /// Chooses the same character's next outfit, locked or not.
    static void cycleOutfit();
    /// Moves the choices of Zadadu's outfits to others.
    static void removeZadadu();

    /// The name "Stage" stands for the character's stage outfit.
    static void setTempOutfit(std::string_view character, std::string_view outfit);
    static void clearTempOutfit();
    static void setEventOutfit(std::string_view character, std::string_view outfit);
    static void clearEventOutfit();

    // The collection and the folders (wardrobe_collection.cpp)

    /// In the order of the outfit table.
    static const OutfitList& Collection() { return *wardrobeRecords->wardrobe; }
    static int Size() { return static_cast<int>(Collection().size()); }
    /// These give null when there is none.
    static vf::Outfit* OutfitAt(int position);
    static vf::Outfit* getOutfitByName(std::string_view character, std::string_view name);
    /// The first of that name, whoever it belongs to.
    static vf::Outfit* FirstOutfitNamed(std::string_view name);
    static Folder* getFolder(std::string_view character);

    /// These count unlocked outfits only.
    static bool noIgnitions();
    static int countUnlockedStyles();
    static int OutfitsForChar(std::string_view character);
    static int OutfitLevelSum(std::string_view character);
    /// Over all outfits of that name; 0 if one of them is locked or there is none.
    static int MinOutfitLevelByName(std::string_view name);
    static void resetOutfitLevels();
    /// Returns the EXP beyond the folder's cap, or -1 when there is no such folder.
    static int gainFolderEXP(std::string_view character, int exp);

    // Titles and headers (wardrobe_titles.cpp)

    /// Angel mode earns no titles.
    static void unlockTitle(std::string_view titleName);
    static bool hasTitle(std::string_view titleName);
    static const std::string& Title() { return wardrobeRecords->title; }
    static void SetTitle(std::string_view titleName) { wardrobeRecords->title = titleName; }
    static void unlockHeader(int headerID);
    static const std::vector<int>& getHeaderList() { return wardrobeRecords->unlockedHeaders; }
    static int Header() { return wardrobeRecords->header; }
    static void SetHeader(int headerID) { wardrobeRecords->header = headerID; }
    static bool UraHZ() { return wardrobeRecords->uraHZ; }
    static void SetUraHZ(bool value) { wardrobeRecords->uraHZ = value; }

    static float ConquerorLevel() { return wardrobeRecords->conquerorLevel; }
    /// Charts of exactly this rating are the conqueror's trials.
    static float NextConquerorLevel();
    static std::string ConquerorTitle();
    static void incrementConqueror() { wardrobeRecords->conquerorLevel = NextConquerorLevel(); }

    /// These unlock the titles earned by story clears, event outfits, unlocked outfits, titles and burnt materials.
    static void checkBadges();
    static void checkEventOutfits();
    static void checkStyles();
    static void checkTitleCount();
    static void checkBurns();

    // Counters and materials (wardrobe_stock.cpp)

    /// Angel mode counts nothing, unless `ignoreAngel` is set.
    static void incrementStat(std::string_view stat, int amount, bool ignoreAngel = false);
    static void resetStat(std::string_view stat);
    static bool checkStat(std::string_view stat, int minimum);
    static void flagBestGrade(std::string_view songCode, Difficulty difficulty, Grade grade);
    /// The number of charts of that difficulty or a harder one whose best grade is at least `grade`.
    static int checkTotalClearsAboveGradeOnDiff(Grade grade, Difficulty difficulty);
    /// Each of the songs has at least `grade` on some difficulty.
    static bool checkAllClearedOnGradeFromList(Grade grade, const std::vector<std::string>& songCodes);

    /// A negative count is an incineration.
    static void addDrops(const OrderedMap<std::string, int>& newDrops);
    /// The caller checks the balance.
    static void spendItems(std::string_view type, int count);
    static int getItems(std::string_view type) { return wardrobeRecords->dropInventory.ValueOr(type, 0); }
    static void wipeInventory() { wardrobeRecords->dropInventory.clear(); }

    // Crown events and the birthday buff (wardrobe_events.cpp). Without network time, the optional results are none.

    /// By `CrownEvent::Key`, in the order of registration.
    static inline OrderedMap<std::string, std::vector<EventRuntime>> eventTimers;

    static void initEvent(std::string_view mode, int id, std::string_view character, std::string_view outfit);
    static void addRuntime(std::string_view mode, int id, Date startDate, Date endDate);
    static std::shared_ptr<CrownEvent> getCrownEvent(std::string_view mode, int id);
    static std::shared_ptr<CrownEvent> getCrownEventByOutfit(std::string_view character, std::string_view name);
    static std::optional<std::vector<std::shared_ptr<CrownEvent>>> currentEvents();
    static std::optional<std::vector<EventRuntime>> currentEventRuntimes();
    /// Also none between its runs.
    static std::optional<EventRuntime> getRuntimeOfEvent(const CrownEvent& event);
    /// These two word their times, and the states of an event's schedule, in the player's language.
    static std::optional<std::string> formatEventRerunTime(const CrownEvent& event);
    static std::optional<std::string> formatEventRemainingTime(const CrownEvent& event, bool shortened);
    /// The time left in the selected event, for its badge.
    static std::string crownEventDuration();

    static Date BuffExpirationDate() { return TimeManager::ParseDate(wardrobeRecords->eventEndTime); }
    /// "default" stands for the current folder. Like `eventDuration`, it ends a buff that has run out, and saves.
    static bool eventBuffActive(std::string_view character);
    static std::string eventDuration();

    // What links bring (progress/links)

    using UploadCallback = std::function<void(const std::string& songDiffCode, bool success)>;

    /// Merges, uploads and logs a decrypted arcade payload, if it is recent and sound throughout.
    static void brel(std::string_view intel, bool course);
    /// Merges a logged payload into the save's arcade records, and returns their keys with any repeats.
    static std::vector<std::string> brelConvert(std::string_view intel);
    /// Uploads one arcade record. False when that could not even begin.
    static bool brelHandle(const std::string& songDiffCode, const UploadCallback& callback);
    static void BrelCallback(const std::string& songDiffCode, bool success);
    /// These apply the last link if it is of their kind. Doing so again changes nothing.
    static void updateRemOutfits();
    static void birthdayEvent();

    // Coinz (wardrobe_coinz.cpp). Nothing is spent or refilled without network time.

    static int TotalCoinz();
    static int BronzeCoinz() { return wardrobeRecords->bronzeCoinz; }
    static int SilverCoinz() { return wardrobeRecords->silverCoinz; }
    static int GoldCoinz() { return wardrobeRecords->goldCoinz; }
    static void addSilverCoinz(int num) { wardrobeRecords->silverCoinz += num; }
    static void addGoldCoinz(int num) { wardrobeRecords->goldCoinz += num; }

    /// These four save when they succeed.
    static bool collectDailyCoinz();
    static bool spendCoin();
    static bool spendCoinz(int num);
    static bool spendGoldCoin();

    static Date NextCollectionDate() { return TimeManager::ParseDate(wardrobeRecords->nextCollectionTime); }
    static Date LocalCollectionDate() { return TimeManager::ParseDate(wardrobeRecords->localCollectionTime); }
    /// Realigns the refill timer with a network time just received, and saves if it was far off.
    static void syncLocalTimer(double trueNTPTime);

    /// Stamps the day on which a rewarded advert paid.
    static void logAd();
    static Date AdWatchDate() { return TimeManager::ParseDate(wardrobeRecords->adWatchTime); }
    static int DailySilvers() { return wardrobeRecords->dailySilvers; }
    static void SetDailySilvers(int value) { wardrobeRecords->dailySilvers = value; }
    static int InterstitialCooldown() { return wardrobeRecords->interstitialCooldown; }
    static void SetInterstitialCooldown(int value) { wardrobeRecords->interstitialCooldown = value; }

    /// The boost last chosen, outside and in challenge play. A challenge costs at least one coin.
    static int BoostCache() { return wardrobeRecords->boostPrefCache; }
    static void SetBoostCache(int value) { wardrobeRecords->boostPrefCache = value; }
    static int BoostCacheChallenge() { return std::max(wardrobeRecords->boostPrefCacheChallenge, 1); }
    static void SetBoostCacheChallenge(int value) { wardrobeRecords->boostPrefCacheChallenge = value; }
};

}  // namespace vf
