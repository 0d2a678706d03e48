/*
 * Plays short scripts in the story scene and reads the outcome from script variables, the printed
 * line and the state of the panels. A test enters the scene, plays a script, lets time or frames
 * pass and then looks, since much of what it checks happens gradually. The paths given to Get, Set
 * and Call name an object or component and then its field or method. Settings in GameState carry
 * over from one Play to the next within a test.
 */
#include <gmock/gmock.h>

#include "core/state/game_state.h"
#include "platform/novel/stage/novel_audio.h"
#include "platform/reflect/schema.h"
#include "platform/text/label.h"
#include "story/panels/revealing_panel.h"
#include "story/story_scene.h"

namespace vf {
namespace {

using testing::ElementsAre;

class ScriptPlay : public StoryScene {
protected:
    static float Revealed() { return Get("RevealableTextPrinterPanel.RevealProgress").AsFloat(); }
    static std::string Line() { return Get("RevealableTextPrinterPanel.PrintedText").AsText(); }
    static std::vector<std::string> Cast() { return FromValue<std::vector<std::string>>(Get("NovelStage.onStage")); }
    // The frame lets the script act on the tap before a test looks.
    static void Tap() {
        Novel::Player().Continue();
        TestScene::Frames();
    }
};

TEST_F(ScriptPlay, FollowsBranchesJumpsAndCalls) {
    Enter();
    Play(R"(
        # Again
        @call Count
        @if n < 3
          @goto Again
        @else
          @if n == 4
            @set wrong = 1
          @end
          @call Shared.UpdateAreas
        @end
        @stop
        # Count
        @set n = n + 1
        @return)");
    // Count raises n to 1, 2 and 3, and the third time the else branch is taken. The inner
    // condition fails, so wrong stays unset, and its @end must close that inner block alone.
    // Without @stop, the script would run on into Count and make n 4.
    EXPECT_EQ(Variable("n"), "3");
    EXPECT_EQ(Variable("wrong"), "");
    EXPECT_FALSE(Novel::Player().IsPlaying());
}

TEST_F(ScriptPlay, AFaultNeverHangsTheScene) {
    Enter();
    Play("@StartChapter_typo\n@scene nowhere\n@set reached = 1");
    EXPECT_TRUE(WasLogged("test.story:1: there is no command") && WasLogged("test.story:2: "));
    EXPECT_EQ(Variable("reached"), "1");

    // A jump without an end must still let Play return, with the script left running. The endless
    // call further down ends instead, with the interface back at Buttons.
    Play("# Spin\n@goto Spin");
    EXPECT_TRUE(Novel::Player().IsPlaying());

    Play("@set StoryUISetting = \"Viewpoint\"\n# Deeper\n@call Deeper");
    EXPECT_EQ(Variable("StoryUISetting"), "Buttons");

    Novel::Variables().Set("StoryUISetting", "Area");
    Novel::Player().Play("no such script");
    EXPECT_EQ(Variable("StoryUISetting"), "Buttons");
}

TEST_F(ScriptPlay, RevealsAtTheChosenSpeedAndATapCompletesThenContinues) {
    Enter();
    const char* script = "> abcdefghijklmnopqrst\n| あ\n> Second\n| い";
    // After 0.4 seconds, 4, 12 or all of the 20 letters are shown, and speed 7 acts like 1. The
    // tolerance is just over one letter, which is 0.05 of the line. The last case leaves the line
    // unfinished for the tap that follows.
    for (const auto& [speed, share] : {std::pair{0, 0.2f}, {1, 0.6f}, {2, 1.f}, {7, 0.6f}}) {
        GameState::TextSpeed = speed;
        Play(script);
        Wait(0.4);
        EXPECT_NEAR(Revealed(), share, 0.051) << "at speed " << speed;
    }
    Tap();
    EXPECT_EQ(Revealed(), 1);
    EXPECT_TRUE(Get("Dialogue/Corner/Indicator/NovelUI.visible").AsBool());

    // The indicator goes to its spot a frame after it is shown, and not if it has been hidden by then.
    const std::string indicator = "Dialogue/Corner/Indicator/Object.at",
                      show = "RevealableTextPrinterPanel.SetWaitForInputIndicatorVisible";
    const auto at = [&] { return Get(indicator).AsList().at(0).AsFloat(); };
    const float spot = at();
    for (const bool hiddenAgain : {true, false}) {
        Set(indicator, Value::List({Value(0.f), Value(0.f)}));
        Call(show, {true});
        EXPECT_EQ(at(), 0);
        if (hiddenAgain) Call(show, {false});
        TestScene::Frames();
        EXPECT_EQ(at(), hiddenAgain ? 0 : spot);
    }
    // However long the wait, the finished line stays until the second tap.
    Wait(10);
    EXPECT_EQ(Line(), "abcdefghijklmnopqrst");
    Tap();
    EXPECT_EQ(Line(), "Second");
}

TEST_F(ScriptPlay, ANewGameLeavesTheLineThatWaitedAndPlaysTheTitlesFarewellFirst) {
    Enter();
    Play("> Still here\n| まだいる");
    Wait(1);
    ASSERT_TRUE(Novel::Player().IsWaitingForInput());
    Call("NewGame/TitleNewGameButton.OnButtonClick");
    EXPECT_FALSE(Novel::Player().IsWaitingForInput());
    EXPECT_TRUE(Novel::Player().IsPlaying());
    EXPECT_EQ(GameState::VNScript, "") << "the new game waits for the title script";
    Wait(2);
    EXPECT_EQ(GameState::VNScript, "chapter0_1");
}

TEST_F(ScriptPlay, AutoPlayAndSkippingBothStopAtAChoice) {
    Enter();
    const char* script = "> One\n| 一\n@wait 1\n> Two\n| 二\n* Go -> End\n| 行く\n# End\n@set chosen = 1";
    GameState::Autoscroll = 2;
    Play(script, true);
    Wait(6);
    EXPECT_EQ(Line(), "二");
    EXPECT_TRUE(Get("ChoicePanel.visible").AsBool());

    GameState::Autoscroll = 0;
    // Skipping also cuts the one-second @wait short: the second line is there after half a second.
    Novel::Player().skipping = true;
    Play(script);
    Wait(0.5);
    EXPECT_EQ(Line(), "Two");
    EXPECT_TRUE(Get("ChoicePanel.visible").AsBool());
    EXPECT_EQ(Variable("chosen"), "");
}

TEST_F(ScriptPlay, ShowsThePlayersNameLiterally) {
    // Read as markup, the name would change the size of the text, and {x} would be taken for a
    // variable.
    save.JokerName = "<size=99>{x}";
    Enter();
    Play("Joker: I am {Joker}\n| 私");
    EXPECT_EQ(World::Find("Dialogue/English")->Get<Label>()->PlainText(), "I am <size=99>{x}");
    EXPECT_EQ(World::Find("Author/Name")->Get<Label>()->PlainText(), "<size=99>{x}");
}

TEST(AuthorName, SplitsAfterTheFirstWholeCharacter) {
    // This character takes four bytes in UTF-8 and two units in UTF-16, so a split after the first
    // byte or unit would tear it apart. With nothing after it, it gets no markup.
    EXPECT_EQ(WithLargeInitial("𠮷田"), R"(<size="60"><cspace="-5">𠮷<size="48">田)");
    EXPECT_EQ(WithLargeInitial("𠮷"), "𠮷");
}

TEST_F(ScriptPlay, ANewcomerReplacesWhoeverHasBeenSilentLonger) {
    Enter();
    // Grace's second entry makes Sera the one who has been silent longer, so Hakuno takes Sera's
    // place.
    Play("@char Grace\n@char Sera.sad\n@char Grace.happy\nHakuno: Hello there\n| やあ");
    Wait(0.1);
    EXPECT_THAT(Cast(), ElementsAre("Grace", "Hakuno"));
    EXPECT_EQ(Get("Cast/Grace/LayeredModelCharacter.Appearance").AsText(), "happy");
    EXPECT_GT(Get("Cast/Hakuno/Model/LayeredModelController.mouthOpening").AsFloat(), 0);
    EXPECT_EQ(Get("Cast/Grace/Model/LayeredModelController.mouthOpening").AsFloat(), 0);

    // A look aims at a target ten units to that side, which moves with the model.
    Play("@char Grace look:left\n@char Hakuno look:right");
    Wait(0.5);
    const Object& model = *World::Find("Cast/Grace/Model");
    EXPECT_NEAR(World::Find("Cast/Grace/Model/LookTarget")->Position().x, model.Position().x - 10, 1e-3);
    EXPECT_NEAR(Get("Cast/Grace/Model/LayeredModelController.lookSide").AsFloat(), -1, 1e-4);
    EXPECT_NEAR(Get("Cast/Hakuno/Model/LayeredModelController.lookSide").AsFloat(), 1, 1e-4);

    // Hiding someone who is not on stage changes nothing, and the one who is left moves to the
    // middle.
    Play("@hide Grace\n@hide Zadadu");
    Wait(0.5);
    EXPECT_THAT(Cast(), ElementsAre("Hakuno"));
    EXPECT_EQ(World::Find("Cast/Hakuno")->LocalPosition().x, 0);
    EXPECT_EQ(Get("Cast/Hakuno/Model/LayeredModelController.mouthOpening").AsFloat(), 0);
}

TEST_F(ScriptPlay, ANewAvatarShowsOnItsSpeakersLineAndEndsWithTheScript) {
    const auto avatar = [] { return Get("Dialogue/Avatar/Image.sprite").AsText(); };
    Enter();
    Play("Lantern: Hello.\n| こんばんは。");
    Call("ScriptPlayer.RunCommand", {"avatar Lantern sprite:faces/Hitori"});
    // Ember does not speak the line on show, so the picture remains Lantern's. A command may be
    // given with or without its @.
    Call("ScriptPlayer.RunCommand", {"@avatar Ember sprite:faces/Zadadu"});
    EXPECT_EQ(avatar(), "faces/Hitori");
    Play("Lantern: Hello.\n| こんばんは。");
    EXPECT_EQ(avatar(), "story/voice");
}

TEST_F(ScriptPlay, TheNameInputRefusesBlankAndBannedNamesWhateverBlanksSurroundThem) {
    Enter();
    Play("@input Joker Name?\n| 名前は？\n@set greeted = Joker");
    // Neither letter case nor surrounding blanks, the full-width one and the tab included, get a
    // banned name through. HandleSubmit is called although the button is disabled, because it has
    // to refuse by itself.
    for (const char* name : {"", " 　", "sErA", "ハクノ", " Sera", "Sera ", "　セラ　", " \tGrace 　"}) {
        Call("VariableInputPanel.HandleInputChanged", {Value(name)});
        EXPECT_FALSE(Get("Submit/Button.interactable").AsBool()) << name;
        Set("NameField/TextField.text", name);
        Call("VariableInputPanel.HandleSubmit");
        EXPECT_TRUE(Get("VariableInputPanel.visible").AsBool()) << name;
    }
    // The blanks around the name are dropped, and the one inside it is kept.
    Set("NameField/TextField.text", "　 Pip Ann ");
    Call("VariableInputPanel.HandleSubmit");
    TestScene::Frames();
    EXPECT_EQ(Variable("greeted"), "Pip Ann");
    EXPECT_EQ(SaveManager::LoadData().Username, "Pip Ann");
}

TEST_F(ScriptPlay, TheViewpointCardTurnsFromItsBackAndHidesItself) {
    Enter();
    Play("@set StoryUISetting = \"Viewpoint\"\n@set targetViewpoint = 2\n@call Shared.TurnCard");
    Wait(0.9);
    EXPECT_EQ(Get("Card/Image.sprite").AsText(), "viewpoints/card_back");
    Wait(0.2);
    EXPECT_EQ(Get("Card/Image.sprite").AsText(), "viewpoints/card_2");
    // Its fade out is a quarter of a second, 15 frames, even where the steps' rounding leaves a trace of alpha.
    constexpr int kFadingOut = 3, kFadeFrames = 15;
    while (Get("ViewpointCardUI.animationState").AsInt() != kFadingOut) TestScene::Frames();
    // The loop has stopped as soon as the fade began, so the 14th frame, still visible, can be
    // told from the 15th, which hides the card.
    TestScene::Frames(kFadeFrames - 1);
    EXPECT_TRUE(Get("ViewpointCardUI/NovelUI.visible").AsBool());
    TestScene::Frames();
    EXPECT_FALSE(Get("ViewpointCardUI/NovelUI.visible").AsBool());

    const Ref<Renderer> badge = World::Find("Captions/Viewpoint")->Get<Renderer>();
    // The upper limit lies between 5 and 6, and text that is no number still shows the badge.
    for (const auto& [index, shown] : {std::pair{"-1", false}, {"5", true}, {"x", true}, {"6", false}}) {
        Novel::Variables().Set("viewpoint", index);
        EXPECT_EQ(badge->IsEnabled(), shown) << index;
    }
}

TEST_F(ScriptPlay, MusicFadesInAndMakesWayForTheCalibration) {
    Enter();
    Wait(0.2);
    EXPECT_FLOAT_EQ(Novel::Audio().musicVolume, 0.25f);
    GameState::CalibrationActive = true;
    Wait(1);
    EXPECT_NEAR(Novel::Audio().musicVolume, 0.125f, 0.005);
}

}  // namespace
}  // namespace vf
