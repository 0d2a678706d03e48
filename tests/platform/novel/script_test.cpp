/*
 * Checks the story language from its expressions up to whole scripts, and the variables they work
 * on. An Expression is evaluated against a StoryVariables, whose values are texts that count as
 * numbers where arithmetic needs them. Script::Parse turns source into statements or throws a
 * LoadError that starts with file and line. The variable tests use the FreshGame fixture, because
 * saving the globals writes a file.
 */
#include "platform/novel/script/script.h"

#include <utility>

#include <gmock/gmock.h>

#include "platform/novel/variables.h"
#include "platform/reflect/value.h"
#include "platform/storage/files.h"
#include "support/fresh_game.h"

namespace vf {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

TEST(StoryExpression, FollowsPrecedenceAndComparesQuotedTextsAsText) {
    StoryVariables variables;
    variables.Set("three", "3");
    variables.Set("name", "Pip");
    // Subtraction runs from left to right: 10 - 3 + 2 = 9. Without quotes, "name == missing"
    // compares numbers, and both sides count as 0; a quoted side makes it a comparison of texts,
    // so "3" differs from "03". Names such as order and android must not be split at "or" and
    // "and", and sums may exceed 32 bits.
    const std::pair<const char*, const char*> cases[] = {
        {"10 - three - -2", "9"},  {"three+1==4", "1"},
        {"1 or 1 and 0", "1"},     {"three >= 1 and three < 3", "0"},
        {"name", "Pip"},           {"name == missing", "1"},
        {R"(name == "")", "0"},    {R"(missing == "")", "1"},
        {R"(three != "03")", "1"}, {R"("a or b")", "a or b"},
        {"order + android", "0"},  {"2147483647 + 1", "2147483648"},
    };
    for (const auto& [source, value] : cases) EXPECT_EQ(Expression(source).Evaluate(variables), value) << source;
}

TEST(StoryScript, NamesTheFileAndLineOfAFault) {
    const std::pair<const char*, int> cases[] = {
        {"> No Japanese\n@stop", 2},
        {"; note\n| Nothing to translate", 2},
        {"@goto Nowhere\n@stop", 1},
        {"# A\n* Go -> B\n| 行く", 2},
        {"# A\n# A", 2},
        {"@stop\n@if 1\n@stop", 2},
        {"@if 1\n@else\n@else\n@end", 3},
        {"@if 1\n# Inside\n@end", 2},
        {"@end", 1},
        {"@set x = 1 +", 1},
        {"@set x = \"open", 1},
        {"@wait soon", 1},
        {"@char at:3 Grace", 1},
        {"Just some prose", 1},
    };
    for (const auto& each : cases)
        EXPECT_THAT([&] { Script::Parse(each.first, "a.story"); },
                    ThrowsMessage<LoadError>(StartsWith("a.story:" + std::to_string(each.second) + ": ")))
            << each.first;
}

TEST(StoryScript, ReadsACommandsArguments) {
    const Script script = Script::Parse(R"(@Pay first Name:"outfit,Stray Cat" Amount:2 Odd:x)", "");
    // Throws if there is no statement or if it isn't a command, so a wrong parse fails the test
    // here.
    const auto& call = std::get<CommandCall>(script.statements.at(0).action);
    EXPECT_EQ(call.value, "first");
    EXPECT_EQ(call.Text("Name"), "outfit,Stray Cat");
    EXPECT_EQ(call.Integer("Amount"), 2);
    // An absent argument gives nullopt, but one that is present and no number throws, so a typing
    // error in a script isn't mistaken for an omission.
    EXPECT_EQ(call.Integer("Missing"), std::nullopt);
    EXPECT_THROW(call.Integer("Odd"), std::invalid_argument);
}

TEST(StoryScript, IsFoundOnlyByItsPackagedName) {
    EXPECT_TRUE(Script::Find("Title"));
    // The suffixed name leads to the same script. A folder or a file extension in the name, as
    // below, finds nothing.
    EXPECT_EQ(Script::Find("Title_JP"), Script::Find("Title"));
    for (const char* name : {"", "system/Title", "../story/system/Title", "Title.story"})
        EXPECT_FALSE(Script::Find(name));
}

using StoryVariablesTest = FreshGame;

TEST_F(StoryVariablesTest, SubstitutesOnlyOnce) {
    StoryVariables variables;
    variables.Set("a", "{b}");
    variables.Set("b", "no");
    // The "{b}" that comes from the value of a stays as it is. An unknown name becomes empty text,
    // and unpaired braces are kept.
    EXPECT_EQ(variables.Substitute("} {a}{missing} {"), "} {b} {");
}

TEST_F(StoryVariablesTest, KeepsOnlyTheGlobalsAndSurvivesADamagedFile) {
    StoryVariables before, after, afterDamage;
    // Full of characters that mean something in YAML, including a line break, so it comes back
    // unchanged only if it is quoted properly when saved.
    before.Set("G_odd", "~ \"null\": #歌\n");
    before.Set("local", "1");
    before.SaveGlobals();
    after.LoadGlobals();
    EXPECT_EQ(after.Find("G_odd"), before.Find("G_odd"));
    EXPECT_EQ(after.Find("local"), std::nullopt);

    // An unclosed list makes the file invalid. Loading it must neither throw nor leave the
    // variable set.
    ReplaceFile(StoryVariables::GlobalsPath(), "G_odd: [");
    afterDamage.LoadGlobals();
    EXPECT_EQ(afterDamage.Find("G_odd"), std::nullopt);
}

}  // namespace
}  // namespace vf
