/*
 * Applies the carry-over and birthday links that `DeepLinkManager` holds. Both entry points take
 * their fields from `LinkFields`, which gives none if the last link is of another kind, so calling
 * them then changes nothing. A carry-over link unlocks outfits and copies three answers into the
 * save; a birthday link starts a buff that lasts a day.
 */
#include "platform/base/strings.h"
#include "progress/links/deep_link_manager.h"
#include "progress/links/payloads.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/materials.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

using namespace std::chrono;

constexpr size_t kCarryOverFields = 5;
constexpr int kCarryOverGift = 11, kCarryOverGiftKinds = 3;
/// Which field of a carry-over link says "yes" for whom.
constexpr std::pair<std::string_view, size_t> kCarryOverFlags[] = {
    {"Grace", 0}, {"Sera", 0}, {"Zadadu", 2}, {"Hakuno", 2}};

constexpr days kBirthdayRest{7};

/// The last link's query split at `separator`, if the link has that header.
std::vector<std::string_view> LinkFields(std::string_view header, char separator) {
    // The fields are views into the manager's stored link, not copies.
    const Ref<DeepLinkManager> links = DeepLinkManager::Instance;
    return links && links->linkHeader == header ? Split(links->Query(), separator) : std::vector<std::string_view>();
}

void GiveReminiscence(std::string_view character) {
    Outfit* outfit = Wardrobe::getOutfitByName(character, "Reminiscence");
    // The link stays stored and may be applied again, so an unlocked outfit must not bring its
    // materials twice.
    if (!outfit || outfit->unlocked) return;
    OrderedMap<std::string, int> gift;
    for (int worth = 0; worth < kCarryOverGiftKinds; ++worth) gift[MaterialName(character, worth)] = kCarryOverGift;
    Wardrobe::addDrops(gift);
    outfit->unlock();
}

/// It is that day somewhere on earth.
bool IsDayAnywhere(Date day, Date now) { return day - hours(12) <= now && now <= day + hours(36); }

const Birthday* BirthdayAt(Date now) {
    const year thisYear = year_month_day(floor<days>(now)).year();
    // If the spans of two birthdays overlap, the earlier entry in the list wins.
    for (const Birthday& birthday : TimeManager::Birthdays)
        if (IsDayAnywhere(sys_days(thisYear / birthday.day), now)) return &birthday;
    return nullptr;
}

}  // namespace

void Wardrobe::updateRemOutfits() {
    const auto fields = LinkFields("", ',');
    if (fields.size() < kCarryOverFields) return;
    // Each flag answers for two characters: field 0 for the first pair, field 2 for the second.
    for (const auto& [character, flag] : kCarryOverFlags)
        if (fields[flag] == "yes") GiveReminiscence(character);
    SaveManager::save.QZTCourage = fields[1];
    SaveManager::save.VKBCourage = fields[3];
    SaveManager::save.VKBDisband = fields[4];
    saveWardrobeData();
    DeepLinkManager::Instance->remPopup();
}

void Wardrobe::birthdayEvent() {
    const auto fields = LinkFields(DeepLinkManager::kEventHeader, ':');
    const auto linkDate = fields.size() > 1 ? ReadEventDate(fields[1]) : std::nullopt;
    // A missing date and an unknown time both end as `kNoTime`, so `linkDate` is set wherever it
    // is dereferenced below.
    const double time = linkDate ? TimeManager::NTPTime() : TimeManager::kNoTime;
    if (time == TimeManager::kNoTime) return;

    const Date now = TimeManager::ParseDate(time);
    // Both the link's date and a birthday must be near now. A link for 5 May works from noon on
    // the 4th to noon on the 6th.
    const Birthday* birthday = IsDayAnywhere(*linkDate, now) ? BirthdayAt(now) : nullptr;
    WardrobeRecords& records = *wardrobeRecords;
    // The same character has to rest: if the buff ran out on the 10th, it can start again on the
    // 17th. Another character's birthday need not wait.
    if (!birthday || (records.eventChar == birthday->name && BuffExpirationDate() > now - kBirthdayRest)) return;
    records.eventEndTime = TimeManager::ToMilliseconds(now + TimeManager::FullDay);
    records.eventBuff = true;
    records.eventChar = birthday->name;
    DeepLinkManager::Instance->eventPopup();
}

}  // namespace vf
