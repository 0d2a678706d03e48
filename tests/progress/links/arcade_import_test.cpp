/*
 * Imports arcade scores from link payloads into a real save and checks the limits on what one link
 * may do. A payload that is too large is refused as a whole, before the stored scores or the log
 * of payloads change. One that is accepted goes to memory, to disk and to the log, and starts a
 * limited number of uploads.
 */
#include <chrono>
#include <string>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/storage/files.h"
#include "platform/storage/nrbf/limits.h"
#include "progress/save/save_format.h"
#include "progress/wardrobe/small_wardrobe.h"
#include "support/network_clock.h"

namespace vf {
namespace {

using namespace std::chrono;
using testing::Contains;
using testing::StartsWith;

constexpr Date kNow = sys_days(2023y / 4 / 1) + 10h;

/// A free-play payload made just now, with `count` records of songs named `song` and a number.
std::string Payload(int count, const std::string& song = "song") {
    std::string payload = fmt::format("cabinet;{}", floor<seconds>(kNow).time_since_epoch().count());
    for (int i = 0; i < count; ++i) payload += fmt::format(";{}{};S;500;2;1", song, i);
    return payload;
}

class ArcadeImport : public SmallWardrobe {
protected:
    ArcadeImport() { clock.Set(kNow); }

    static OrderedMap<std::string, BrelRecord>& Stored() { return SaveManager::save.brelRecords; }
    static std::vector<std::string>& Logged() { return Wardrobe::wardrobeRecords->brelRecords; }
    // Reads the file back and decodes it, so that the test sees what was written and not what is
    // in memory.
    static size_t StoredOnDisk() { return DecodeSave(ReadFile(SaveManager::path()).value()).save.brelRecords.size(); }

    NetworkClock clock;
};

TEST_F(ArcadeImport, StopsAtWhatTheSaveCanHoldAndLeavesItWhole) {
    // Leaves room for exactly ten more records. The 10 is added to i rather than taken from the
    // limit, so the unsigned numbers cannot wrap below zero.
    for (size_t i = 0; i + 10 < nrbf::kMaxMapEntries; ++i) Stored()["old" + std::to_string(i)] = {.Score = 1};
    Wardrobe::saveWardrobeData();

    // Eleven records are one too many, and the ten that would fit must not go in either.
    Wardrobe::brel(Payload(11), false);
    EXPECT_EQ(Stored().size(), nrbf::kMaxMapEntries - 10);
    EXPECT_TRUE(Logged().empty());
    EXPECT_THAT(log.lines, Contains(StartsWith("Arcade scores refused")));

    // The second round brings the same ten songs. They replace their own records, so the full map
    // does not grow, but the payload is logged again.
    for (int round = 0; round < 2; ++round) {
        Wardrobe::brel(Payload(10), false);
        EXPECT_EQ(Logged().size(), round + 1u);
        EXPECT_EQ(Stored().size(), nrbf::kMaxMapEntries);
        EXPECT_EQ(StoredOnDisk(), nrbf::kMaxMapEntries);
    }
}

TEST_F(ArcadeImport, ALinkBeyondWhatOneMayBringChangesNothing) {
    const std::string longName(40'000, 'x');
    const std::string fullLog(4 << 20, 'x');
    struct Case {
        std::string payload;
        std::vector<std::string> logged;
    };
    // Each case breaks one limit alone: too many records, a name that is too long, and a log
    // already so full that one small payload is too much.
    const Case cases[] = {{Payload(501), {}}, {Payload(1, longName), {}}, {Payload(1), {fullLog}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        Stored().clear();
        Logged() = c.logged;
        Wardrobe::brel(c.payload, false);
        EXPECT_TRUE(Stored().empty());
        EXPECT_EQ(Logged().size(), c.logged.size());
    }
}

TEST_F(ArcadeImport, ALinkStartsFewUploadsAndLeavesTheRestToTheNextUploadOfAll) {
    SaveManager::save.scoresUploaded = true;
    Wardrobe::brel(Payload(100), false);
    EXPECT_EQ(Stored().size(), 100u);
    // Without a sign-in each upload reports at once that it failed.
    EXPECT_EQ(std::ranges::count(log.lines, "Failed to upload brel - try again later"), 20);
    // Only 20 of the 100 scores were tried, so the flag must be cleared for the other 80 to be
    // sent later.
    EXPECT_FALSE(SaveManager::save.scoresUploaded);
}

}  // namespace
}  // namespace vf
