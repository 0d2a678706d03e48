/*
 * Holds the table of crown events and hands each event, followed by its runs, to the wardrobe.
 */
#include "progress/wardrobe/event_schedule.h"

#include <chrono>
#include <string_view>
#include <vector>

#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

using namespace std::chrono_literals;

/// Every run starts and ends at this time of day, in UTC.
constexpr auto kChangeOver = 4h;

// Days without a time: kChangeOver is added to both, so the last day counts only until 04:00. A
// run from 26 March to 9 April thus lasts exactly 14 days.
struct Run {
    std::chrono::sys_days first;
    std::chrono::sys_days last;
};

// Mode and id identify an event together, as in CrownEvent::Key. Ids start again in each mode, so
// a new event needs one that is unused within its own mode.
struct ScheduledEvent {
    std::string_view mode;
    int id;
    std::string_view character;
    std::string_view outfit;
    std::vector<Run> runs;
};

// Shared by the four recursive events, so a change here moves the run for all of them.
constexpr Run kGrandRerun{2023y / 1 / 4, 2023y / 1 / 18};

// The vectors make this table a run-time initialisation, so RegisterCrownEvents must not be called
// from another file's static initialiser, which may run earlier.
const ScheduledEvent kSchedule[] = {
    {"recursive",
     0,
     "Sera",
     "Attitude Mint",
     {{2022y / 3 / 26, 2022y / 4 / 9},
      {2022y / 4 / 23, 2022y / 5 / 7},
      {2022y / 6 / 10, 2022y / 6 / 24},
      {2022y / 8 / 12, 2022y / 8 / 26},
      kGrandRerun,
      {2023y / 1 / 18, 2023y / 2 / 1}}},
    {"ephemeral", 0, "Hakuno", "Beatdown", {{2022y / 4 / 9, 2022y / 4 / 23}}},
    {"recursive",
     1,
     "Grace",
     "Blue Moon",
     {{2022y / 5 / 13, 2022y / 5 / 27},
      {2022y / 6 / 24, 2022y / 7 / 8},
      {2022y / 8 / 26, 2022y / 9 / 9},
      kGrandRerun,
      {2023y / 2 / 1, 2023y / 2 / 15}}},
    {"ephemeral", 1, "Zadadu", "No Name", {{2022y / 5 / 27, 2022y / 6 / 14}}},
    {"ephemeral", 2, "Sera", "Dragon Maiden", {{2022y / 10 / 14, 2022y / 10 / 31}}},
    {"recursive",
     2,
     "Hakuno",
     "Black Cat Blaster",
     {{2022y / 10 / 27, 2022y / 11 / 14}, kGrandRerun, {2023y / 2 / 15, 2023y / 3 / 1}}},
    {"recursive",
     3,
     "Zadadu",
     "Nuclear Drip",
     {{2022y / 12 / 7, 2022y / 12 / 24}, kGrandRerun, {2023y / 3 / 1, 2023y / 3 / 15}}},
    {"ephemeral", 3, "Grace", "Divine Judgment", {{2023y / 1 / 25, 2023y / 2 / 8}}},
};

}  // namespace

void RegisterCrownEvents() {
    for (const ScheduledEvent& event : kSchedule) {
        Wardrobe::initEvent(event.mode, event.id, event.character, event.outfit);
        for (const Run& run : event.runs)
            Wardrobe::addRuntime(event.mode, event.id, run.first + kChangeOver, run.last + kChangeOver);
    }
}

}  // namespace vf
