/*
 * Looks up packaged songs by code and keeps one shared record for each, so that pointers to the
 * same song compare equal. A lookup builds the record from file names in the song's folder, lets
 * song.yaml fill in the rest, and stores the result for the run. Scenes reach the same lookup
 * through the codec.
 */
#include "core/chart/song_data.h"

#include <functional>
#include <map>

#include <fmt/core.h>

#include "platform/reflect/schema.h"
#include "platform/reflect/yaml.h"

namespace vf {
namespace {

/// The chart and the audio are found by their names in the song's folder; song.yaml gives the rest.
std::shared_ptr<SongData> Load(std::string_view code) {
    const auto file = [code](std::string_view name) { return fmt::format("songs/{}/{}", code, name); };
    const bool hasRecord = Assets::Exists(file("song.yaml"));
    // Either file is enough to make a song; only a folder with neither counts as no song.
    if (!hasRecord && !Assets::Exists(file("chart.txt"))) return nullptr;

    auto song = std::make_shared<SongData>(SongData{.SongCode = std::string(code),
                                                    .ChartFile = {file("chart.txt")},
                                                    .Audio = AudioClip::Named(file("audio")),
                                                    .AudioOverload = AudioClip::Named(file("audio_overload"))});
    // Read last, into the filled record, so that a chart or audio named in song.yaml replaces the
    // one derived from the folder.
    if (hasRecord) TypeOf<SongData>().Read(song.get(), LoadYaml(file("song.yaml")));
    return song;
}

}  // namespace

void SongData::Describe(Schema<SongData>& s) {
    s.Field("SongCode", &SongData::SongCode);
    s.Field("Boss", &SongData::Boss);
    s.Field("ChartFile", &SongData::ChartFile);
    s.Field("FileData", &SongData::FileData);
    s.Field("BulletAddress", &SongData::BulletAddress);
    s.Field("Audio", &SongData::Audio);
    s.Field("AudioOverload", &SongData::AudioOverload);
    s.Field("AudioAddress", &SongData::AudioAddress);
    s.Field("AudioOverloadAddress", &SongData::AudioOverloadAddress);
    s.Field("special", &SongData::special);
}

std::shared_ptr<SongData> SongData::Find(std::string_view songCode) {
    static std::map<std::string, std::shared_ptr<SongData>, std::less<>> songs;
    if (const auto known = songs.find(songCode); known != songs.end()) return known->second;
    // A null result is stored too, so a code that was not found stays unknown for the run. If
    // `Load` throws, nothing is stored and the next call tries again.
    return songs.emplace(songCode, Load(songCode)).first->second;
}

// With neither a text nor a chart file, the result is the empty `FileData`.
std::string SongData::ReadChart() const { return FileData.empty() && ChartFile ? ChartFile.Text() : FileData; }

std::shared_ptr<SongData> Codec<std::shared_ptr<SongData>>::Read(const Value& value, Object*) {
    if (value.IsNull()) return nullptr;
    auto song = SongData::Find(value.AsText());
    if (!song) value.Fail(fmt::format("there is no song '{}'", value.AsText()));
    return song;
}

}  // namespace vf
