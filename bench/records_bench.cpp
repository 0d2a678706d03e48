/*
 * Times two data paths on input made in memory: parsing a chart of 2,000 notes, and encoding a
 * save with 200 song records and decoding it again. Both inputs are built once before their loops,
 * so the building isn't timed. The save's wardrobe comes from a load made while the data folder
 * points at a temporary one.
 */
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "core/chart/chart_loader.h"
#include "platform/storage/files.h"
#include "platform/storage/temp_folder.h"
#include "progress/save/save_format.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/wardrobe.h"
#include "support/captured_log.h"

namespace vf {
namespace {

/// Every fourth note starts a hold that the next one ends.
std::string ChartOf(int notes) {
    std::string text = "`title:Bench\n//CHART - ez\n`bpms:\n0,150\n64,180\n//end bpms\n`notes:\n";
    for (int i = 0; i < notes; ++i) {
        // Note 0 becomes `0.000,0,T,0,,1`, whose last field is the index of the note that ends the
        // hold, and note 1 becomes `0.250,1,X,0,`. A count that leaves 1 when divided by 4 would
        // end on a hold pointing past the last note; 2,000 doesn't.
        text += fmt::format("{:.3f},{},{},0,", i / 4.0, i % 4, "TXTL"[i % 4]);
        text += i % 4 == 0 ? fmt::format(",{}\n", i + 1) : "\n";
    }
    return text + "//end notes\n//END CHART\n";
}

/// The whole packaged wardrobe, and `records` song records with their best-grade counters.
Save SaveOf(int records) {
    const TempFolder data;
    // A copy, since the folder that DataFolder() refers to changes on the next line.
    const std::filesystem::path formerDataFolder = DataFolder();  // NOLINT(performance-unnecessary-copy-initialization)
    SetDataFolder(data.path);
    Wardrobe::loadOutfitData();
    // Put back before `data` goes out of scope, so that later code doesn't keep the temporary
    // folder as its data folder.
    SetDataFolder(formerDataFolder);

    Save save = SaveManager::save;
    for (int i = 0; i < records; ++i) {
        // Dividing gives the song and the remainder the difficulty, so a song's difficulties are
        // used up before the next song begins, and no two records share both.
        const std::string song = fmt::format("song{}", i / kDifficultyCount);
        const Difficulty difficulty{i % kDifficultyCount};
        save.songRecords[SongRecord::Key(song, difficulty)] = {.BestVerseScore = nrbf::PlainArray<int>(5, 12345),
                                                               .BestOverflow = nrbf::PlainArray<float>(5, 0.25f),
                                                               .BestVerseTPPercentage = nrbf::PlainArray<float>(5, 1),
                                                               .BestVerseStar = nrbf::PlainArray<Star>(5, Star::GOLD)};
        Wardrobe::flagBestGrade(song, difficulty, Grade::S);
    }
    return save;
}

void ParseChartOf2000Notes(benchmark::State& state) {
    const CapturedLog quiet;
    const std::string text = ChartOf(2000);
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(ChartLoader::LoadSong(text, "bench"));
}

void EncodeAndDecodeSaveOf200Records(benchmark::State& state) {
    const CapturedLog quiet;
    const Save save = SaveOf(200);
    // Both directions are timed as one, so a slower result doesn't tell which of them has changed.
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(DecodeSave(EncodeSave(save)));
}

BENCHMARK(ParseChartOf2000Notes)->Unit(benchmark::kMillisecond);
BENCHMARK(EncodeAndDecodeSaveOf200Records)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vf
