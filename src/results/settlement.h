#pragma once

#include <string>

#include "results/finished_play.h"
#include "results/play_result.h"

namespace vf {

/// Grades a play and pays for it: titles, EXP, then drops or a crown. It stores the chart's record, starts its upload
/// and saves once. A play without verses is none: it earns nothing and nothing is saved.
PlayResult SettlePlay(FinishedPlay play);

/// Sends a record to the leaderboard, unless the developer song select is in use.
void SubmitLeaderboardScore(const SongRecord& newRecord, const std::string& songCode, Difficulty difficulty);
/// Takes the leaderboard's answer. A record that has arrived is marked, so that it is updated from then on.
void UploadCallback(const std::string& songDiffCode, bool success);

}  // namespace vf
