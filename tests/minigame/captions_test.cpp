/*
 * Looks captions up under the language selected last, and expects a key without an entry to give a
 * fixed text and exactly one log line.
 */
#include "minigame/stage/captions.h"

#include <gmock/gmock.h>

#include "platform/locale/locale.h"
#include "support/captured_log.h"

namespace vf {
namespace {

TEST(MinigameCaptions, FollowTheLanguageAndReportAMissingKey) {
    const CapturedLog log;
    Locale::Select("ja");
    EXPECT_EQ(Localize("fog"), "霧！！");
    EXPECT_EQ(Localize("smog"), "MISSING STRING");
    Locale::Select("en");
    EXPECT_EQ(Localize("fog"), "Fog!!");
    EXPECT_THAT(log.lines, testing::ElementsAre("JP DICTIONARY MISSING STRING \"smog\""));
}

}  // namespace
}  // namespace vf
