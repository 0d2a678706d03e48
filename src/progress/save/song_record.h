#pragma once

#include <string>
#include <string_view>

#include "core/state/play_enums.h"
#include "platform/reflect/codec.h"
#include "platform/storage/nrbf/collections.h"

namespace vf {

/// The grade of a result; a better one compares greater.
enum class Grade {
    SS_PLUS = 10000,
    SS = 7500,
    S_PLUS = 5000,
    S = 3000,
    AA = 2500,
    A = 1250,
    B = 1000,
    C = 900,
    D = 800,
    F = 700,
    NONE = 0,
};
EnumNames Describe(Grade);

/// The best results on one chart. The arrays have one entry for each verse.
struct SongRecord {
    static void Describe(Schema<SongRecord>& s);

    /// Under which `Save::songRecords` holds a chart's record.
    static std::string Key(std::string_view songCode, Difficulty difficulty);

    int BestTotalScore = 0;
    nrbf::PlainArray<int> BestVerseScore;
    nrbf::PlainArray<float> BestOverflow;
    nrbf::PlainArray<float> BestVerseTPPercentage;
    nrbf::PlainArray<Star> BestVerseStar;
    vf::Grade Grade = vf::Grade::NONE;
    float TPPercentage = 0;  ///< 0 to 1.
    bool StoryClear = false;
    bool Uploaded = false;  ///< The leaderboard has a row for it.
};

/// The best result on one course or chart of the arcade edition.
struct BrelRecord {
    static void Describe(Schema<BrelRecord>& s);

    int Score = 0;
    vf::Grade Grade = vf::Grade::NONE;
    int Style = 0;
    bool Uploaded = false;
};

}  // namespace vf
