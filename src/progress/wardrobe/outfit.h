#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/state/play_enums.h"
#include "platform/reflect/codec.h"
#include "platform/storage/nrbf/collections.h"

namespace vf {

struct Chart;
struct OutfitData;
struct SongData;

enum class OutfitRank { F, D, C, B, A, AA, S, SS };

/// Stats go by name: "PW", the outfit's power, and these four ranks.
inline constexpr std::array<std::string_view, 4> kRankStats = {"HP", "ATK", "SPC", "TEC"};

using StatTable = nrbf::HashTable;

/// One outfit of one character: what the outfit table says of it, and how far the player has brought it.
class Outfit {
public:
    static constexpr int kMaxLevel = 44;
    static constexpr int kMaxIgnitions = 4;
    static constexpr int kMaxPW = 999;
    static constexpr int kPWPerPoint = 75;
    static constexpr int kCrossdressingPW = -200;

    static void Describe(Schema<Outfit>& s);

    Outfit() = default;
    /// An outfit that is new to the player.
    explicit Outfit(const OutfitData& data);
    /// Takes over changes to the table, and keeps the player's progress.
    void updateData(const OutfitData& data);

    bool unlocked = false;
    bool crowns = false;     ///< The outfit of a crown event.
    bool ephemeral = false;  ///< That event is open at all times.
    std::string character = "Grace";
    bool androgynous = false;  ///< Either twin wears it without a penalty.
    std::string name = "Default Swag";
    std::string ability = "Baja Affinity";
    std::string artist;
    int artID = 0;           ///< Which of two portraits is shown.
    std::string spriteFile;  ///< The portrait, and the points in it at which the body and the face are centred.
    int bodyX = 0;
    int bodyY = 0;
    int faceX = 0;
    int faceY = 0;
    int level = 1;
    int totalEXP = 0;
    int ignitions = 0;  ///< Each lifts the level cap.
    StatTable baseStats;
    StatTable spentPoints;
    StatTable temporaryStats;  ///< What the coming song and the story add or take away.
    StatTable totalStats;      ///< Also counts the "statPoints" earned and the "spentPoints".
    int nerfIndex = 0;         ///< Which rank is next to lose a step.

    /// Each character's first outfit, which the story uses.
    bool IsStageOutfit() const;
    /// A stage outfit after the turn of the fifth chapter, which gives the two leads a second talent.
    bool HasAwakened() const;
    void unlock();
    /// Whose materials pay for it, and whose bond it builds. The twins count as Zadadu.
    std::string_view MaterialOwner() const;

    // Levels (outfit_levels.cpp)

    /// The highest level after that many ignitions.
    static int LevelCap(int ignitions);

    int Level() const { return level; }
    int Ignitions() const { return ignitions; }
    void SetLevel(int value);
    /// Returns the EXP beyond the level cap, which is not kept.
    int gainEXP(int amount);
    /// How much of the current level is earned, from 0 to 1; 1 at the cap.
    float toNextLevel() const;
    /// It needs another ignition to rise further.
    bool capped() const;
    void resetLevel();
    /// Also returns every spent point.
    void setToIgnition(int count);

    std::string getIgnitionMats() const;
    int getIgnitionCost() const;
    int IgnitionMatsHeld() const;
    bool canIgnite() const;
    bool ignite();

    // Stats (outfit_stats.cpp)

    int PW() const { return totalStats.ValueOr("PW", 0); }
    OutfitRank HP() const { return OutfitRank{getStat("HP")}; }
    OutfitRank ATK() const { return OutfitRank{getStat("ATK")}; }
    OutfitRank SPC() const { return OutfitRank{getStat("SPC")}; }
    OutfitRank TEC() const { return OutfitRank{getStat("TEC")}; }
    /// For the four ranks; 0 for any other stat.
    int getStat(std::string_view stat) const;
    int getBaseStat(std::string_view stat) const;
    /// Changes a temporary modifier.
    void modifyStat(std::string_view stat, int amount);
    void updateTotal(std::string_view stat);

    /// Points that are earned and not yet spent.
    int StatPoints() const;
    bool canSS(std::string_view stat) const;
    bool isMaxed(std::string_view stat) const;
    bool canLevel(std::string_view stat) const;
    bool spendPoint(std::string_view stat);

    std::string getRespecMats() const;
    int getRespecCost() const;
    bool canRespec() const;
    /// Returns every spent point, for a cost in materials.
    bool respec();

    // Temporary modifiers (outfit_modifiers.cpp)

    /// Leaves only what the story grants for good.
    void clearMods();
    /// The story's bonus to PW.
    int calculateStoryBuffs() const;
    /// Works the modifiers out afresh for the song about to be played, and sets `GameState::conquering`.
    void calculateSongMods(const SongData& songData, const Chart& songChart);
    /// Takes rank steps away during play, until the modifiers are next worked out.
    void DivinityBreak(int steps);

private:
    void TakeData(const OutfitData& data);
    void UpdateTotals();
    void ReturnSpentPoints();
    /// `calculateSongMods` as a script asks for it.
    void CalculateModsFor(std::string_view songCode, Difficulty difficulty);
};

}  // namespace vf
