/*
 * Picks the area conversation on offer and works out its reward. UpdateAreaOffer keeps the offer
 * in a story variable; it replaces it with a draw from AreaPool when the save asks for one, and
 * otherwise clears it once the script has been played. The script name itself carries the data:
 * AreaScript::Parse takes the location and flags out of it, CharactersOf turns the flags into
 * characters, and AreaDrops shares the reward among them.
 */
#include "story/map/area_conversations.h"

#include <algorithm>
#include <span>

#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/novel/novel.h"
#include "progress/save/save_manager.h"
#include "story/story_mode.h"

namespace vf {
namespace {

// The whole name is what the save records as played, so changing one makes that conversation count
// as unplayed.
constexpr std::string_view scripts[] = {
    "officestage-0-1-0010",   "officelounge-0-2-1001",  "officelounge-0-3-1100",  "officelounge-0-4-1111",
    "officelocker-0-5-1111",  "officelounge-0-6-0111",  "officelocker-0-7-1100",  "officelounge-0-8-0110",
    "officestage-0-9-1011",   "officelounge-0-10-0101", "officelounge-0-11-1000", "officelounge-0-12-0010",
    "officelounge-0-13-1001", "office-0-14-1111",       "mall-0-15-1000",         "officestage-0-16-1111",
    "mallfood-0-17-1100",     "officestage-0-18-1111",  "officelounge-0-19-1111", "officelocker-0-20-0010",
    "officelounge-0-21-1111", "office-0-22-0100",       "officelounge-0-23-1100", "officelounge-0-24-1111",
    "officelocker-0-25-0011", "office-0-26-1101",       "officelocker-0-27-1010", "officelounge-0-28-1101",
    "officelounge-0-29-0111", "officelocker-0-30-1111", "officelounge-0-31-0010", "officelounge-0-32-1111"};

constexpr std::string_view ch1scripts[] = {
    "officelounge-1-1-1101",  "officelounge-1-2-0110",  "officelounge-1-3-1111",  "officelounge-1-4-1111",
    "officestage-1-5-1111",   "officestage-1-6-0101",   "officestage-1-7-1000",   "officestage-1-8-0010",
    "officelocker-1-9-0101",  "officelounge-1-10-1100", "street-1-11-0011",       "officelounge-1-12-1111",
    "officelounge-1-13-1111", "officelounge-1-14-1111", "officelounge-1-15-0101", "officestage-1-16-1011",
    "mall-1-17-0011",         "officelounge-1-18-1111", "mallfood-1-19-1001"};

constexpr std::string_view ch2scripts[] = {"office-2-1-0101",       "officelounge-2-2-1010",  "officelounge-2-3-0011",
                                           "officelounge-2-4-1101", "mallfood-2-5-1100",      "mallarcade-2-6-0101",
                                           "officelocker-2-7-0101", "officelocker-2-8-0111",  "office-2-9-0100",
                                           "mall-2-10-1100",        "mallarcade-2-11-1001",   "mall-2-12-1100",
                                           "officestage-2-13-0101", "officelounge-2-14-0111", "mallarcade-2-15-1101"};

constexpr std::string_view ch3scripts[] = {"officelounge-3-1-1111", "mallfood-3-2-1100",     "officestage-3-3-1110",
                                           "officelocker-3-4-1101", "officelounge-3-5-1101", "officelounge-3-6-1011",
                                           "officelounge-3-7-1011", "mall-3-8-1001",         "officelounge-3-9-1011"};

/// By chapter. The first pool is always open, and each other one once its chapter is over.
constexpr std::span<const std::string_view> kPools[] = {scripts, ch1scripts, ch2scripts, ch3scripts};
constexpr int kPartsToOpenPool = 4;

constexpr const char* kOfferVariable = "G_chosen_area";

/// What one conversation pays, shared out among those who take part.
constexpr int kBits = 2;
constexpr int kDust = 4;

bool WasPlayed(std::string_view script) { return std::ranges::count(SaveManager::save.areaScripts, script) > 0; }

std::string Draw() {
    const std::vector<std::string_view> pool = AreaPool();
    std::vector<std::string_view> unplayed = pool;
    // Played conversations are drawn again only when the open pools hold no others; with a single
    // unplayed one left, that one is certain.
    std::erase_if(unplayed, WasPlayed);
    return std::string(Random::Pick(unplayed.empty() ? pool : unplayed));
}

}  // namespace

// "mall-2-10-1100" gives the location "mall" and the flags "1100". A name of fewer than four
// fields has empty flags, so nobody takes part.
AreaScript AreaScript::Parse(std::string_view name) {
    const auto fields = Split(name, '-');
    return {std::string(fields[0]), fields.size() > 3 ? std::string(fields[3]) : ""};
}

std::vector<std::string_view> CharactersOf(std::string_view flags) {
    std::vector<std::string_view> characters;
    // A flag's position is the index into kStoryCharacters: "0110" gives those at 1 and 2.
    // Stopping at the shorter length ignores surplus flags and counts missing ones as absent.
    for (size_t i = 0; i < std::min(flags.size(), kStoryCharacters.size()); ++i)
        if (flags[i] == '1') characters.push_back(kStoryCharacters[i]);
    return characters;
}

// The views point into the constant tables above, so they stay valid after the vector is gone.
std::vector<std::string_view> AreaPool() {
    std::vector<std::string_view> pool;
    // Each pool depends on its own chapter only: chapter 1 at 4 adds its 19 names to the first 32,
    // whatever chapters 2 and 3 have reached.
    for (int chapter = 0; chapter < std::ssize(kPools); ++chapter)
        if (chapter == 0 || ChapterProgress(chapter) >= kPartsToOpenPool)
            pool.insert(pool.end(), kPools[chapter].begin(), kPools[chapter].end());
    return pool;
}

std::string UpdateAreaOffer() {
    StoryVariables& variables = Novel::Variables();
    // Leaves before anything is touched, so the stored offer and a pending reroll are still there
    // when the area is enabled again.
    if (ToLower(Trim(variables.Text("G_area_disabled"))) == "true") return "";

    std::string offer = variables.Text(kOfferVariable);
    // A reroll asked for while the variable of chapter 0 is missing or not above 0 stays pending.
    if (SaveManager::save.rerollAreaScript && variables.Number(ChapterVariable(0)).value_or(0) > 0) {
        // Used up and saved before the draw, so later calls do not draw again until another reroll
        // is asked for.
        SaveManager::save.rerollAreaScript = false;
        SaveManager::SaveData();
        offer = Draw();
    } else if (WasPlayed(offer)) {
        offer.clear();
    }
    variables.Set(kOfferVariable, offer);
    variables.SaveGlobals();
    return offer;
}

// Pays 2 Bits and 4 Dust in all for one to four characters. One gets everything; two get 1 Bit and
// 2 Dust each; of three, two get 1 Bit and 1 Dust and the third 2 Dust; of four, each gets 1 Dust
// and two of them a Bit.
OrderedMap<std::string, int> AreaDrops(const std::vector<std::string_view>& characters) {
    const int count = static_cast<int>(characters.size());
    // Without characters the test avoids a division by zero, the loop below does not run, and the
    // result is empty.
    std::vector<int> bits(count, count > 0 ? kBits / count : 0);
    if (count > kBits) {
        // The second draw has one value fewer and steps over the first, so the two differ without
        // a redraw: of three with the first at 1, a 0 stays 0 and a 1 becomes 2.
        const int first = Random::Int(0, count), second = Random::Int(0, count - 1);
        bits[first] = bits[second < first ? second : second + 1] = 1;
    }

    OrderedMap<std::string, int> drops;
    for (int i = 0; i < count; ++i) {
        const std::string name(characters[i]);
        if (bits[i] > 0) drops[name + "Bit"] = bits[i];
        // Of three, the one who gets no Bit has the Dust that is left over.
        drops[name + "Dust"] = kDust / count + (bits[i] == 0 ? kDust % count : 0);
    }
    return drops;
}

}  // namespace vf
