/*
 * Goes through the packaged scripts and tables and checks that what they name exists and that
 * their texts fit the labels of the story scene. NameCheck visits a script's statements in the
 * order of the file, without playing it: assignments fill its variables, and a battle reads them.
 * The map's texts are measured one by one, and its entries are followed to their scripts, which
 * must contain the command that ends them.
 */
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "core/chart/song_data.h"
#include "platform/assets/assets.h"
#include "platform/model/model_definition.h"
#include "platform/novel/novel_setup.h"
#include "platform/novel/script/commands.h"
#include "platform/text/label.h"
#include "progress/wardrobe/materials.h"
#include "progress/wardrobe/outfit.h"
#include "story/map/area_conversations.h"
#include "story/map/story_tables.h"
#include "story/setup_game.h"
#include "story/story_scene.h"

namespace vf {
namespace {

Label& LabelAt(const std::string& path) { return *World::Find(path)->Get<Label>(); }

/// A label shrinks what is too long for its box, which only goes unnoticed while it is slight.
void ExpectFits(Label& label, const std::string& text) {
    label.SetText(text);
    EXPECT_GE(label.Layout().scale, 0.9f) << text;
}

/// Checks that whatever one script names exists, and that its texts fit their boxes with the longest of names.
struct NameCheck {
    static void Figure(std::string_view speaker, std::string_view expression) {
        // A failed ASSERT leaves this function, so no model is loaded for a speaker who has none.
        ASSERT_TRUE(NovelSetup::Get().SpeakerNamed(speaker).model) << speaker;
        if (!expression.empty()) {
            EXPECT_TRUE(ModelDefinition::Load(speaker).expressions.contains(std::string(expression))) << expression;
        }
    }

    static void Text(const ScriptText& text, Label& english, Label& japanese) {
        StoryVariables named;
        named.Set("Joker", "Wilhelmina M");
        ExpectFits(english, named.Substitute(text.english));
        named.Set("Joker", "ジュゲムジュゲムゴコウノ");
        ExpectFits(japanese, named.Substitute(text.japanese));
        // {Joker} is the one variable that a text may use: a brace that is left once it is taken
        // out fails the check.
        EXPECT_FALSE(Contains(Replace(text.english + text.japanese, "{Joker}", ""), "{"));
    }

    static void Bonus(const std::string& name) {
        std::set<std::string> known = {"silver", "gold", "Ashes"};
        for (const std::string_view character : kStoryCharacters)
            for (int worth = 0; worth < std::ssize(kMaterialKinds); ++worth)
                known.insert(MaterialName(character, worth));
        for (int i = 0; i < Wardrobe::Size(); ++i) known.insert("outfit," + Wardrobe::OutfitAt(i)->name);
        EXPECT_TRUE(known.contains(name)) << name;
    }

    void Battle() const {
        const std::string song = variables.Text("stageBattleSong");
        // Getting a song is not enough, since an unknown code can fall back to another one, so the
        // code itself is compared.
        EXPECT_EQ(World::First<SetupGame>()->FindSong(song)->SongCode, song);
        EXPECT_TRUE(script.labels.contains("PreStageBattle") && script.labels.contains("PostStageBattle"));
        // Clearing first puts the ID at -1, so that an outfit left from an earlier battle cannot
        // hide that this one does not exist.
        Wardrobe::clearTempOutfit();
        Wardrobe::setTempOutfit(variables.Text("stageBattleCharacter"), variables.Text("stageBattleOutfit"));
        EXPECT_NE(Wardrobe::tempOutfitID, -1) << "the outfit does not exist";
    }

    // Sera.sad splits into the speaker Sera and the expression sad, and without a point there is
    // no expression to check. Commands that begin with a capital, such as EndChapter, are looked
    // up but not run, so the check does not end chapters or pay bonuses.
    void operator()(const CommandCall& call) const {
        ASSERT_TRUE(Commands::Find(call.name)) << call.name;
        const auto figure = Split(call.value, '.');
        if (call.name == "char" || (call.name == "hide" && !call.value.empty()))
            Figure(figure[0], figure.size() > 1 ? figure[1] : "");
        if (call.name == "ClearBonus") Bonus(call.Text("Name"));
        if (call.name == "StageBattle") Battle();
        // The engine's own commands throw for a background, track, sound, UI or parameter that will not do.
        if (std::islower(call.name[0])) Commands::Find(call.name)(call);
    }
    void operator()(const Statement::Say& say) const {
        Text(say.text, LabelAt(say.fullScreen ? "Page/Text" : "Dialogue/English"),
             LabelAt(say.fullScreen ? "Page/Text" : "Dialogue/Japanese"));
        if (!say.speaker.empty()) NovelSetup::Get().SpeakerNamed(say.speaker);
        if (!say.expression.empty()) Figure(say.speaker, say.expression);
    }
    void operator()(const Statement::Choice& choice) const {
        Label& button = LabelAt("Option1/Label");
        for (const auto& option : choice.options) Text(option.text, button, button);
    }
    void operator()(const Statement::Call& call) const {
        if (call.script.empty()) return;
        const auto other = Script::Find(call.script);
        EXPECT_TRUE(other && other->labels.contains(call.label));
    }
    void operator()(const Statement::AwaitUI& wait) const { Novel::UI(wait.name); }
    // Not const, as it changes the variables that a later StageBattle reads. Branches are not
    // followed, so a battle sees the last value assigned above it in the file.
    void operator()(const Statement::Assign& assign) {
        variables.Set(assign.variable, assign.value.Evaluate(variables));
    }
    // Takes the kinds of statement that need no check. The overloads above win over this template
    // where their type matches.
    void operator()(const auto&) const {}

    const Script& script;
    StoryVariables variables;
};

/// The script exists, and `command` is in it.
void ExpectRuns(std::string_view name, std::string_view command) {
    const auto script = Script::Find(name);
    ASSERT_TRUE(script) << name;
    EXPECT_TRUE(std::ranges::any_of(script->statements, [&](const Statement& statement) {
        const auto* call = std::get_if<CommandCall>(&statement.action);
        return call && call->name == command;
    })) << name;
}

using StoryContent = StoryScene;

TEST_F(StoryContent, EveryScriptLoadsInBothLanguagesAndNamesOnlyWhatExistsAndFits) {
    Enter();
    // Puts a choice on screen first, since the options of the scripts are measured on the label of
    // Option1.
    Play("# Top\n* Any option -> Top\n| 選択肢");
    for (const std::filesystem::path path : Assets::List("story", ".story")) {
        // The name with _JP has to lead to the same file, which holds both languages. If two files
        // in different folders had the same stem, one of them would get the other's path here.
        const auto script = Script::Find(path.stem().string() + "_JP");
        ASSERT_EQ(script->file, path) << "two scripts share a name";
        // One check serves the whole script, so that its variables carry over from statement to
        // statement. It must not be const, or assignments would go to the catch-all overload and
        // be lost.
        NameCheck check{*script};
        for (const Statement& statement : script->statements) {
            SCOPED_TRACE(script->file + ":" + std::to_string(statement.line));
            EXPECT_NO_THROW(std::visit(check, statement.action));
        }
    }
}

TEST_F(StoryContent, TheMapsTextsFitTheirBoxes) {
    Enter();
    const auto expectFit = [](const std::string& path, std::initializer_list<std::string> texts) {
        for (const std::string& text : texts) ExpectFits(LabelAt(path), text);
    };
    for (const auto& [name, chapter] : LoadChapterData(Assets::Read("story/tables/chapters.tsv"))) {
        expectFit(name + "/Open", {chapter.DisplayName});
        expectFit("Chapter/Info/Description", {chapter.Description, chapter.DescriptionJP});
        expectFit("Chapter/Info/Bonus", {chapter.ClearBonusText, chapter.ClearBonusTextJP});
    }
    for (const auto& [location, area] : LoadAreaData(Assets::Read("story/tables/areas.tsv"))) {
        expectFit("Places/" + location + "/Open", {area.DisplayName, area.DisplayNameJP});
        expectFit("Area/Info/Description", {area.Description, area.DescriptionJP});
    }
    for (const LostData& piece : LoadLostData(Assets::Read("story/tables/lost_data.tsv")))
        expectFit(piece.Script + "/Open", {piece.DisplayName, piece.DisplayNameJP});
}

TEST_F(StoryContent, EverythingOnTheMapHasAScriptThatLeadsBack) {
    for (const auto& [name, chapter] : LoadChapterData(Assets::Read("story/tables/chapters.tsv")))
        if (name != "chapter6_3") ExpectRuns(name, "EndChapter");
    for (const LostData& piece : LoadLostData(Assets::Read("story/tables/lost_data.tsv")))
        ExpectRuns(piece.Script, "EndLostData");

    // Progress 4 in these chapters opens the whole pool, so its size must equal the number of area
    // scripts. A file that the pool lacks shows up as a difference.
    save.Chapter1Progress = save.Chapter2Progress = save.Chapter3Progress = 4;
    EXPECT_EQ(AreaPool().size(), Assets::List("story/areas").size());
    const auto areas = LoadAreaData(Assets::Read("story/tables/areas.tsv"));
    for (const std::string_view name : AreaPool()) {
        ExpectRuns(name, "EndArea");
        // The location is read from the script's name and has to be an entry of the area table.
        EXPECT_TRUE(areas.contains(AreaScript::Parse(name).location)) << name;
    }
}

}  // namespace
}  // namespace vf
