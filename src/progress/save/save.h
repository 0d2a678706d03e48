#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ordered_map.h"
#include "progress/save/settings.h"
#include "progress/save/song_record.h"

namespace vf {

struct WardrobeRecords;

/// Which of the twins the story has on stage. It only ever rises.
enum class MetaStatus { ZADADU, HITORI, BOTH };
EnumNames Describe(MetaStatus);

/// Everything that the player keeps between runs of the game. Files match members by name: see docs/save.md before
/// renaming one.
struct Save {
    static constexpr int kVersion = 2;

    static void Describe(Schema<Save>& s);

    Save();

    /// Null for a chart that has no record.
    const SongRecord* FindRecord(std::string_view songCode, Difficulty difficulty) const;

    OrderedMap<std::string, SongRecord> songRecords;  ///< By `SongRecord::Key`.
    OrderedMap<std::string, BrelRecord> brelRecords;
    /// Use it through `Wardrobe`, which shares it from its own load or save until the file is next read.
    std::shared_ptr<WardrobeRecords> wardrobeRecords;
    Settings settings;
    EXSettings exSettings;
    /// The file that this record was read from lacked them, as an older game's files do, so that they hold defaults
    /// that are no choice of the player's. Not saved.
    bool lacksSettings = false, lacksExSettings = false;

    bool betaSave = false;    ///< Made by a demonstration build; such a record is replaced when it is loaded.
    bool legacySave = false;  ///< This record replaced one.

    std::vector<std::string> areaScripts;  ///< Conversations already played, without the "_JP" suffix.
    std::vector<std::string> purchasedLostData;
    bool rerollAreaScript = true;  ///< The story map picks a new conversation when it next starts.

    std::string Username;   ///< On the leaderboards; empty on first boot.
    std::string JokerName;  ///< In the story.
    int herz = 0;
    int uraHerz = 0;

    int Chapter0Progress = 0;
    int Chapter1Progress = 0;
    int Chapter2Progress = 0;
    int Chapter3Progress = 0;
    int Chapter4Progress = 0;
    int Chapter5Progress = 0;
    int Chapter6Progress = 0;
    int Chapter6Ready = 0;  ///< State of the final chapter; 6 once the ending has been seen.
    OrderedMap<std::string, std::string> storyGlobals;
    std::string ContinueChapter;  ///< The script to resume after a story battle.
    bool ContinuePost = false;    ///< That battle was passed.
    std::string Locale;           ///< "en" or "ja"; empty until the title screen chooses.

    /// Story choices carried over from earlier games.
    std::string QZTCourage;
    std::string VKBCourage;
    std::string VKBDisband;

    /// First-time guidance: the step reached in the menus and in the wardrobe, and the notices already shown.
    int Railroad = 0;
    int RailroadOutfit = 0;
    bool RailroadDiff = false;
    bool RailroadChar = false;
    bool RailroadAngel = false;

    MetaStatus metaStatus = MetaStatus::ZADADU;  ///< Raised through `SaveManager::SetMetaStatus`.
    bool HasCloudSaved = false;
    int version = kVersion;
    std::string authToken;           ///< Secret; empty when signed out.
    std::vector<double> cloudTimes;  ///< Network times of the last hour's cloud saves and loads.
    bool scoresUploaded = false;
    bool askedForReview = false;
};

}  // namespace vf
