/*
 * Registers the members of the chart types, and the loading and timing functions, under the names
 * by which a Schema offers them. Each Describe covers one type and needs nothing from the others
 * at run time. The lists are kept by hand: a member added to a struct stays out of its schema
 * until a line is added here.
 */
#include "core/chart/challenge.h"
#include "core/chart/chart.h"
#include "core/chart/chart_loader.h"
#include "core/chart/song.h"
#include "core/chart/sync_manager.h"
#include "platform/reflect/schema.h"

namespace vf {

// The parameter only selects the overload for this enum; its value is not used. A new NoteType
// needs its own pair in this list.
EnumNames Describe(NoteType) {
    using enum NoteType;
    return {{"None", None},           {"Tap", Tap},
            {"HoldStart", HoldStart}, {"HoldVert", HoldVert},
            {"SlideLeft", SlideLeft}, {"SlideRight", SlideRight},
            {"SlideUp", SlideUp},     {"HoldEnd", HoldEnd},
            {"TinyPump", TinyPump},   {"Mine", Mine}};
}

void NoteDataItem::Describe(Schema<NoteDataItem>& s) {
    s.Field("fBeat", &NoteDataItem::fBeat);
    // Worked out once, when the song is loaded. Changing fBeat or the chart's tempos afterwards
    // does not update it.
    s.Field("fTime", &NoteDataItem::fTime);
    s.Field("iCol", &NoteDataItem::iCol);
    s.Field("iType", &NoteDataItem::iType);
    s.Field("sMisc", &NoteDataItem::sMisc);
    s.Field("connectedNotes", &NoteDataItem::connectedNotes);
    // LinkHolds derives `next` and `prev` from connectedNotes, so editing one of the three leaves
    // the others as they were.
    s.Field("next", &NoteDataItem::next);
    s.Field("prev", &NoteDataItem::prev);
    // The chart text does not supply this or the two fields below. Straight after loading they
    // hold their defaults: empty, -1 and 1.
    s.Field("answer", &NoteDataItem::answer);
    s.Field("isCorrect", &NoteDataItem::isCorrect);
    s.Field("textSize", &NoteDataItem::textSize);
}

// bSpawned is not registered, so it cannot be reached through this schema.
void HoldFragment::Describe(Schema<HoldFragment>& s) {
    s.Field("fBeatStart", &HoldFragment::fBeatStart);
    s.Field("fBeatEnd", &HoldFragment::fBeatEnd);
    s.Field("iColStart", &HoldFragment::iColStart);
    s.Field("iColEnd", &HoldFragment::iColEnd);
}

// Beats per second is not registered; it follows from fBPM, as 150 / 60 = 2.5.
void BPMSegment::Describe(Schema<BPMSegment>& s) {
    s.Field("fStartBeat", &BPMSegment::fStartBeat);
    s.Field("fBPM", &BPMSegment::fBPM);
}

void StopSegment::Describe(Schema<StopSegment>& s) {
    s.Field("fStartBeat", &StopSegment::fStartBeat);
    s.Field("fLength", &StopSegment::fLength);
}

void Chart::Describe(Schema<Chart>& s) {
    s.Field("id", &Chart::id);
    s.Field("chartname", &Chart::chartname);
    s.Field("chartrating", &Chart::chartrating);
    s.Field("chartPW", &Chart::chartPW);
    s.Field("modsrating", &Chart::modsrating);
    s.Field("columns", &Chart::columns);
    s.Field("lastsecond", &Chart::lastsecond);
    s.Field("brainshower", &Chart::brainshower);
    // This and the next stay at -1 when the text gives no display tempo, and are equal when it
    // gives a single number.
    s.Field("mindisplaybpm", &Chart::mindisplaybpm);
    s.Field("maxdisplaybpm", &Chart::maxdisplaybpm);
    s.Field("songoffset", &Chart::songoffset);
    s.Field("totalTaps", &Chart::totalTaps);
    s.Field("totalHoldVerts", &Chart::totalHoldVerts);
    s.Field("totalSlides", &Chart::totalSlides);
    s.Field("totalMines", &Chart::totalMines);
    s.Field("noteData", &Chart::noteData);
    s.Field("bpms", &Chart::bpms);
    s.Field("stops", &Chart::stops);
    // Built from the note links at load and sorted by start beat, so its positions do not match
    // those in noteData.
    s.Field("holdData", &Chart::holdData);
}

void Song::Describe(Schema<Song>& s) {
    s.Field("id", &Song::id);
    s.Field("title", &Song::title);
    s.Field("subtitle", &Song::subtitle);
    s.Field("artist", &Song::artist);
    s.Field("folder", &Song::folder);
    s.Field("bannerfile", &Song::bannerfile);
    s.Field("bgfile", &Song::bgfile);
    s.Field("audiofile", &Song::audiofile);
    s.Field("previewstart", &Song::previewstart);
    s.Field("previewlength", &Song::previewlength);
    // Two slots can hold the same Chart object, when a playable chart stands in for a blank one.
    s.Field("charts", &Song::charts);
    s.Field("dummy", &Song::dummy);
}

void ShallowSong::Describe(Schema<ShallowSong>& s) {
    s.Field("chartDiffs", &ShallowSong::chartDiffs);
    s.Field("id", &ShallowSong::id);
    s.Field("title", &ShallowSong::title);
}

void ChartLoader::Describe(Schema<ChartLoader>& s) {
    // LoadSong is overloaded, so its bare address would be ambiguous. The lambda picks the version
    // that takes the text itself; LoadShallow is wrapped for the same reason.
    s.Operation("LoadSong", [](std::string_view text, std::string_view songId) { return LoadSong(text, songId); });
    s.Operation("LoadShallow",
                [](std::string_view text, std::string_view songId) { return LoadShallow(text, songId); });
}

void SyncManager::Describe(Schema<SyncManager>& s) {
    s.Operation("GetBeatAtTime", &GetBeatAtTime);
    // The same function gives each note its fTime at load.
    s.Operation("GetTimeAtBeat", &GetTimeAtBeat);
    s.Operation("GetBPMAtBeat", &GetBPMAtBeat);
}

void Challenge::Describe(Schema<Challenge>& s) {
    s.Field("ID", &Challenge::ID);
    s.Field("description", &Challenge::description);
    s.Field("multiplier", &Challenge::multiplier);
}

}  // namespace vf
