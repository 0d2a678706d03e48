/*
 * Manages crown events, the periods in which they run, and the event buff. An event's progress
 * sits in the saved records and its runs in eventTimers, and the key made from mode and id joins
 * the two. Questions about the present go through Now(), which is empty without network time, and
 * callers pass that on as nullopt, false or "OFFLINE". The buff has no timer of its own: it is
 * ended, and the records saved, by the first query that finds it expired.
 */
#include <chrono>
#include <span>
#include <string>

#include <fmt/core.h>

#include "core/state/game_state.h"
#include "platform/locale/locale.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

using std::chrono::days;
using std::chrono::floor;
using std::chrono::hours;
using std::chrono::milliseconds;
using std::chrono::minutes;

/// A rerun is announced by its date in a time zone this far ahead of UTC.
constexpr hours kAnnouncementZone(4);

std::optional<Date> Now() {
    const double time = TimeManager::NTPTime();
    return time == TimeManager::kNoTime ? std::nullopt : std::optional(TimeManager::ParseDate(time));
}

// The span points into eventTimers, so it must not be kept across addRuntime() or a reload. An
// event without runs gives an empty span.
std::span<const EventRuntime> RunsOf(const CrownEvent& event) {
    const auto* runs = Wardrobe::eventTimers.Find(CrownEvent::Key(event.mode, event.id));
    return runs ? *runs : std::span<const EventRuntime>();
}

std::optional<EventRuntime> RunAt(std::span<const EventRuntime> runs, Date moment) {
    // If runs overlap, the one added first is taken.
    for (const EventRuntime& run : runs)
        if (run.Contains(moment)) return run;
    return std::nullopt;
}

// For 2 days, 5 hours and 30 minutes, WholeDays() gives 2 and HoursPart() gives 5, the hours left
// over after the days.
long WholeDays(milliseconds span) { return floor<days>(span).count(); }
long HoursPart(milliseconds span) { return floor<hours>(span % days(1)).count(); }

std::string HoursAndMinutes(milliseconds span) {
    // Seconds are cut off, not rounded: 3 hours, 7 minutes and 59 seconds read "03:07".
    return fmt::format("{:02}:{:02}", HoursPart(span), floor<minutes>(span % hours(1)).count());
}

/// True when the buff had run out.
bool EndBuffIfOver(Date now) {
    // At the exact moment of expiry the buff still holds. Once past it, the flag is cleared and
    // saved, so later queries stop at the flag.
    if (now <= Wardrobe::BuffExpirationDate()) return false;
    Wardrobe::wardrobeRecords->eventBuff = false;
    Wardrobe::saveWardrobeData();
    return true;
}

}  // namespace

void Wardrobe::initEvent(std::string_view mode, int id, std::string_view character, std::string_view outfit) {
    // Looking up a new key creates an empty pointer, which is filled below. An event already in
    // the records keeps its entry, and its stage with it.
    std::shared_ptr<CrownEvent>& event = wardrobeRecords->crownEvents[CrownEvent::Key(mode, id)];
    if (!event) {
        event = std::make_shared<CrownEvent>(CrownEvent{
            .character = std::string(character), .outfit = std::string(outfit), .mode = std::string(mode), .id = id});
    }
    vf::Outfit* prize = getOutfitByName(character, outfit);
    // The record exists by now even if the collection lacks the outfit, so just the changes to the
    // prize are skipped.
    if (!prize) return;
    prize->crowns = true;
    prize->ephemeral = event->IsEphemeral();
    // This works downwards only. A prize with 3 ignitions whose event is at stage 1 is set to 1,
    // while one with fewer than the stage is left alone.
    if (event->stage < prize->ignitions) prize->setToIgnition(event->stage);
    if (prize->ephemeral) prize->unlock();
}

// Runs stay in the order in which they are added, and the rerun date is taken from the first one
// that lies ahead, so add them by date.
void Wardrobe::addRuntime(std::string_view mode, int id, Date startDate, Date endDate) {
    eventTimers[CrownEvent::Key(mode, id)].push_back({startDate, endDate});
}

std::shared_ptr<CrownEvent> Wardrobe::getCrownEvent(std::string_view mode, int id) {
    return wardrobeRecords->crownEvents.ValueOr(CrownEvent::Key(mode, id), nullptr);
}

std::shared_ptr<CrownEvent> Wardrobe::getCrownEventByOutfit(std::string_view character, std::string_view name) {
    for (const auto& [key, event] : wardrobeRecords->crownEvents)
        if (event->character == character && event->outfit == name) return event;
    return nullptr;
}

// An empty list means that nothing is running, nullopt that the time is unknown.
std::optional<std::vector<std::shared_ptr<CrownEvent>>> Wardrobe::currentEvents() {
    const auto now = Now();
    if (!now) return std::nullopt;
    std::vector<std::shared_ptr<CrownEvent>> events;
    for (const auto& [key, runs] : eventTimers) {
        const auto* event = wardrobeRecords->crownEvents.Find(key);
        // A scheduled key without a saved record is passed over here, whereas
        // currentEventRuntimes() reports its run all the same.
        if (event && RunAt(runs, *now)) events.push_back(*event);
    }
    return events;
}

std::optional<std::vector<EventRuntime>> Wardrobe::currentEventRuntimes() {
    const auto now = Now();
    if (!now) return std::nullopt;
    std::vector<EventRuntime> current;
    for (const auto& [key, runs] : eventTimers)
        if (const auto run = RunAt(runs, *now)) current.push_back(*run);
    return current;
}

std::optional<EventRuntime> Wardrobe::getRuntimeOfEvent(const CrownEvent& event) {
    const auto now = Now();
    return now ? RunAt(RunsOf(event), *now) : std::nullopt;
}

std::optional<std::string> Wardrobe::formatEventRerunTime(const CrownEvent& event) {
    const auto now = Now();
    if (!now) return std::nullopt;
    for (const EventRuntime& run : RunsOf(event)) {
        // Runs that are over or under way are skipped, as a rerun has yet to start.
        if (run.startDate <= *now) continue;
        // The shift comes before the cut to whole days. A run starting at 22:00 UTC on 3 May is
        // announced for 4 May, since it is 02:00 there.
        const std::chrono::year_month_day date(floor<days>(run.startDate + kAnnouncementZone));
        return Locale::Format("folders.date", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
    }
    return Locale::Text("folders.unannounced");
}

std::optional<std::string> Wardrobe::formatEventRemainingTime(const CrownEvent& event, bool shortened) {
    // Answered before the clock is asked, so it also works without network time.
    if (event.IsEphemeral()) return Locale::Text("folders.infinite");
    const auto now = Now();
    if (!now) return std::nullopt;
    const auto run = RunAt(RunsOf(event), *now);
    if (!run) return Locale::Text("folders.notStarted");
    const milliseconds left = run->endDate - *now;
    return Locale::Format(shortened ? "folders.timeLeftShort" : "folders.timeLeft", WholeDays(left), HoursPart(left));
}

std::string Wardrobe::crownEventDuration() {
    const auto now = Now();
    if (!now) return "OFFLINE";
    const auto run = GameState::SelectedEvent ? RunAt(RunsOf(*GameState::SelectedEvent), *now) : std::nullopt;
    // With no event selected, or none of its runs under way, this ends up as "00:00". From one day
    // on, only the days are shown: 2 days and 5 hours give "2D", one minute less than a day gives
    // "23:59".
    const milliseconds left = run ? run->endDate - *now : milliseconds(0);
    return left >= days(1) ? fmt::format("{}D", WholeDays(left)) : HoursAndMinutes(left);
}

bool Wardrobe::eventBuffActive(std::string_view character) {
    constexpr std::string_view kEveryone = "Verix";
    const std::string& favoured = wardrobeRecords->eventChar;
    // "default" stands for the character of the current folder.
    if (character == "default") character = GameState::Folder;
    // The buff applies to the favoured character, or to everybody if that is "Verix". Others leave
    // here, before the expiry check that may change and save the records.
    if (!wardrobeRecords->eventBuff || (favoured != character && favoured != kEveryone)) return false;
    const auto now = Now();
    // Without network time the answer is false, but the buff itself is not ended.
    return now && !EndBuffIfOver(*now);
}

std::string Wardrobe::eventDuration() {
    if (!wardrobeRecords->eventBuff) return "00:00";
    const auto now = Now();
    if (!now) return "OFFLINE";
    return EndBuffIfOver(*now) ? "00:00" : HoursAndMinutes(BuffExpirationDate() - *now);
}

}  // namespace vf
