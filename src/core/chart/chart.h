#pragma once

#include <string>
#include <vector>

#include "platform/reflect/codec.h"

namespace vf {

inline constexpr int kColumnCount = 4;

enum class NoteType { None, Tap, HoldStart, HoldVert, SlideLeft, SlideRight, SlideUp, HoldEnd, TinyPump, Mine };
EnumNames Describe(NoteType);

/// One note of a chart. Links between notes are positions in the chart's `noteData`, or -1 for none.
struct NoteDataItem {
    static void Describe(Schema<NoteDataItem>& s);

    float fBeat = 0;
    float fTime = 0;  ///< Song time of the beat in seconds, under the audio offset in force at load.
    int iCol = 0;
    NoteType iType = NoteType::None;
    std::string sMisc;  ///< The charter's own remark.

    std::vector<int> connectedNotes;  ///< The rest of the hold chain that this note starts; empty for other notes.
    int next = -1;
    int prev = -1;

    std::string answer;  ///< Shown on the note when it answers a quiz question.
    int isCorrect = -1;  ///< -1 for a note that is no quiz answer.
    float textSize = 1;
};

/// One straight piece of a hold chain, from a note to the next one.
struct HoldFragment {
    static void Describe(Schema<HoldFragment>& s);

    float fBeatStart = 0;
    float fBeatEnd = 0;
    int iColStart = 0;
    int iColEnd = 0;
    bool bSpawned = false;
};

/// The tempo from a beat on.
struct BPMSegment {
    static void Describe(Schema<BPMSegment>& s);

    float fStartBeat = 0;
    float fBPM = 0;

    float fBPS() const { return fBPM / 60; }
};

/// A beat on which the clock dwells.
struct StopSegment {
    static void Describe(Schema<StopSegment>& s);

    float fStartBeat = 0;
    float fLength = 0;  ///< Seconds.
};

/// One difficulty of a song.
struct Chart {
    static void Describe(Schema<Chart>& s);

    std::string id;         ///< "ez", "nm", "hd" or "ov".
    std::string chartname;  ///< The chart's author.
    float chartrating = 0;
    int chartPW = 0;  ///< An outfit with less power than this loses ranks.
    float modsrating = 0;
    int columns = 0;
    double lastsecond = 0;
    bool brainshower = false;  ///< A quiz chart.
    float mindisplaybpm = -1;
    float maxdisplaybpm = -1;  ///< When above 0, tempo-following scroll speed uses it in place of the current tempo.
    float songoffset = 0;      ///< Seconds added to the audio's time before it is mapped to beats.

    int totalTaps = 0;
    int totalHoldVerts = 0;
    int totalSlides = 0;
    int totalMines = 0;

    std::vector<NoteDataItem> noteData;  ///< In file order, like `bpms` and `stops`.
    std::vector<BPMSegment> bpms;
    std::vector<StopSegment> stops;
    std::vector<HoldFragment> holdData;  ///< Sorted by start beat.
};

}  // namespace vf
