#pragma once

#include "results/finished_play.h"
#include "results/play_result.h"

namespace vf {

/// Grades a play and pays for it: titles, EXP, then drops or a crown. It stores the chart's record, starts its upload
/// and saves once. A play without verses is none: it earns nothing and nothing is saved.
PlayResult SettlePlay(FinishedPlay play);

}  // namespace vf
