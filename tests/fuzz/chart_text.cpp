/*
 * Loads arbitrary text as a chart, first shallowly and then in full, and aborts if a loaded note
 * has a column or link out of range. A ChartFormatError is an accepted refusal; another exception
 * ends the run as a failure.
 */
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/chart/chart.h"
#include "core/chart/chart_loader.h"
#include "core/chart/sync_manager.h"

namespace vf {
namespace {

/// What play relies on without checking.
void CheckPlayable(const Chart& chart) {
    const int count = static_cast<int>(chart.noteData.size());
    for (const NoteDataItem& note : chart.noteData) {
        if (note.iCol < 0 || note.iCol >= kColumnCount) std::abort();
        if (note.next < -1 || note.next >= count || note.prev < -1 || note.prev >= count) std::abort();
        // The result is dropped; the lookup only has to return.
        SyncManager::GetBeatAtTime(chart, note.fTime);
    }
}

}  // namespace
}  // namespace vf

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) try {
    const std::string text(reinterpret_cast<const char*>(data), size);
    vf::ChartLoader::LoadShallow(text, "fuzz");
    const auto song = vf::ChartLoader::LoadSong(text, "fuzz");
    for (const auto& chart : song->charts) vf::CheckPlayable(*chart);
    return 0;
} catch (const vf::ChartFormatError&) {
    return 0;
}
