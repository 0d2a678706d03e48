#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/ordered_map.h"
#include "progress/wardrobe/crown_event.h"
#include "progress/wardrobe/folder.h"
#include "progress/wardrobe/outfit.h"

namespace vf {

using OutfitList = std::vector<std::shared_ptr<Outfit>>;
using FolderMap = OrderedMap<std::string, Folder>;

inline constexpr int kMaxBronzeCoinz = 4;
/// Stands for a time while no refill is pending.
inline constexpr double kNoRefill = -1;

/// The wardrobe's part of the save. Outfits are named by position; times are network times.
struct WardrobeRecords {
    static void Describe(Schema<WardrobeRecords>& s);

    /// A file that lacks either of these two has lost data. They stay absent until the wardrobe loads.
    std::optional<OutfitList> wardrobe = OutfitList();
    std::optional<FolderMap> songFolders = FolderMap();

    OrderedMap<std::string, int> folderOutfit;     ///< The outfit last chosen in each folder.
    OrderedMap<std::string, int> characterOutfit;  ///< And for each character, by the role it shows.
    int outfitID = 0;
    bool crossdressing = false;
    OrderedMap<std::string, bool> folderCross;
    OrderedMap<std::string, int> dropInventory;

    int bronzeCoinz = kMaxBronzeCoinz;
    int silverCoinz = 0;
    int goldCoinz = 0;
    double nextCollectionTime = kNoRefill;
    double localCollectionTime = kNoRefill;  ///< The same moment on the device's clock.
    int dailySilvers = 0;                    ///< Silver that adverts may still grant today.
    double adWatchTime = 0;
    int interstitialCooldown = 0;

    bool eventBuff = false;  ///< A birthday buff runs for `eventChar` until `eventEndTime`.
    double eventEndTime = 0;
    std::string eventChar;

    std::vector<std::string> unlockedTitles;
    std::string title;
    OrderedMap<std::string, int> achievementStats;
    std::vector<std::string> brelRecords;  ///< Arcade payloads as they were received.
    OrderedMap<std::string, std::shared_ptr<CrownEvent>> crownEvents;

    /// Reserved in the file format.
    bool graceMaso = false;
    bool seraMaso = false;
    bool zadaduMaso = false;
    bool hakunoMaso = false;

    std::vector<int> unlockedHeaders;  ///< Ascending.
    int header = 0;
    bool uraHZ = false;  ///< The profile shows the extended rating.
    int boostPrefCache = 0;
    int boostPrefCacheChallenge = 0;
    float conquerorLevel = 0;
};

}  // namespace vf
