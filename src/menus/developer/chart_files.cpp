/*
 * Scans a folder for chart files and pairs each with its audio and script paths, and with the
 * parsed song or the reason it failed. FindChartFiles takes the extensions in turn, ChartsIn lists
 * the matching files, and RecordOf builds the record that ChartLoader parses. A chart that breaks
 * the format does not end the scan.
 */
#include "menus/developer/chart_files.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "core/chart/chart_loader.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/storage/files.h"

namespace vf {
namespace {

namespace fs = std::filesystem;

/// Logs are text files too.
constexpr std::string_view kLogName = "cursedlog";

// The error-code form turns a failed check into false instead of an exception.
bool IsFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::vector<fs::path> ChartsIn(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> charts;
    std::error_code missing;
    // A folder that cannot be opened gives an empty range and so no charts. Subfolders are not
    // entered, and the extension must match in case too, so ".TXT" is passed over.
    for (const fs::path& file : fs::directory_iterator(folder, missing))
        if (file.extension() == extension && IsFile(file) && !Contains(file.string(), kLogName)) charts.push_back(file);
    std::ranges::sort(charts);
    return charts;
}

/// The WAV file if there is one, else the Ogg file whether or not there is one.
std::string AudioPath(const std::string& stem) { return stem + (IsFile(stem + ".wav") ? ".wav" : ".ogg"); }

std::shared_ptr<SongData> RecordOf(const fs::path& chart, const Template& boss) {
    // For songs/a.txt the stem is songs/a, so the companions are a.wav or a.ogg, a3.wav or a3.ogg,
    // and a.lua in the same folder.
    const std::string stem = fs::path(chart).replace_extension().string();
    // The OVERLOAD audio is named after that difficulty's number.
    const std::string audio = AudioPath(stem), overload = AudioPath(stem + "3"), script = stem + ".lua";
    Log::Info("Chart: {}", chart.string());
    Log::Info("Audio: {}", audio);
    Log::Info("Audio Overload: {}", overload);
    Log::Info("Lua Bullets: {}", script);
    // An unreadable chart goes on as empty text. An empty overload address tells users of the
    // record that there is no such audio.
    return std::make_shared<SongData>(SongData{.SongCode = chart.filename().string(),
                                               .Boss = boss,
                                               .FileData = ReadFile(chart).value_or(""),
                                               .BulletAddress = script,
                                               .AudioAddress = audio,
                                               .AudioOverloadAddress = IsFile(overload) ? overload : ""});
}

}  // namespace

std::vector<FoundChart> FindChartFiles(const fs::path& folder, const Template& defaultBoss,
                                       const Template& startsBoss) {
    std::vector<FoundChart> found;
    for (const std::string_view extension : {".txt", ".gmd"}) {
        for (const fs::path& chart : ChartsIn(folder, extension)) {
            // Both names are looked for in the whole path, the folder's among it.
            const auto data = RecordOf(chart, Contains(chart.string(), "starts") ? startsBoss : defaultBoss);
            try {
                // The record is kept on failure too, as its file name can still be shown for a
                // chart without a song. Exceptions of unrelated types pass through.
                found.push_back({.offer = {data, ChartLoader::LoadSong(*data)}});
            } catch (const ChartFormatError& error) {
                Log::Error("A chart does not load: {}", error.what());
                found.push_back(
                    {.offer = {data, nullptr},
                     .error = ChartLoadError{data->SongCode, error.Line(), error.Fault(), error.Subject()}});
            }
        }
    }
    return found;
}

}  // namespace vf
