#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "core/chart/chart.h"
#include "core/chart/chart_loader.h"
#include "core/chart/sync_manager.h"

namespace vf {
namespace {

/// Mixes the format's own words into the noise, which would take long to find them.
std::string TextFrom(FuzzedDataProvider& input) {
    std::string text;
    while (input.remaining_bytes() > 0) {
        text += input.PickValueInArray({"", "\n", "\n//CHART - ez\n", "\n//CHART - ov\n", "\n//END CHART\n",
                                        "\n`bpms:\n", "\n//end bpms\n", "\n`stops:\n", "\n//end stops\n", "\n`notes:\n",
                                        "\n0,120", "\n1,2,T,0,", ",0",
                                        "\n`title2:", "\n`offset:", "\n`chartrating:", "\n`displaybpm:"});
        text += input.ConsumeRandomLengthString(input.ConsumeIntegralInRange(0, 12));
    }
    return text;
}

/// What play relies on without checking.
void CheckPlayable(const Chart& chart) {
    const int count = static_cast<int>(chart.noteData.size());
    for (const NoteDataItem& note : chart.noteData) {
        if (note.iCol < 0 || note.iCol >= kColumnCount) std::abort();
        if (note.next < -1 || note.next >= count || note.prev < -1 || note.prev >= count) std::abort();
        SyncManager::GetBeatAtTime(chart, note.fTime);
    }
}

}  // namespace
}  // namespace vf

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) try {
    FuzzedDataProvider input(data, size);
    const std::string text = vf::TextFrom(input);
    vf::ChartLoader::LoadShallow(text, "fuzz");
    const auto song = vf::ChartLoader::LoadSong(text, "fuzz");
    for (const auto& chart : song->charts) vf::CheckPlayable(*chart);
    return 0;
} catch (const vf::ChartFormatError&) {
    return 0;
}
