/*
 * Builds small user interfaces from scene text, plays touches, keys, typing and the mouse wheel
 * into them, and checks which control answers. Input is set first and takes effect when frames are
 * run, so each step of a gesture is followed by at least one frame. The tests cover which control
 * lies on top, clicks, key bindings, key hints, scrolling and text editing. Clicks are counted by
 * listeners, and most other results are read from the objects in the scene.
 */
#include <map>

#include <gmock/gmock.h>

#include "platform/input/input_source.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/text/label.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/pointers.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text_field.h"
#include "support/test_scene.h"

namespace vf {
namespace {

struct Controls : testing::Test, TestScene {
    /// Moves a finger through points measured from the middle of the canvas.
    static void Stroke(const std::vector<Vec2>& points) {
        // The finger goes down on the first point and then visits every point, the first included,
        // for a frame each. It lifts where the last one left it, so a single point makes a tap.
        Input::Press(0, Screen::kSize / 2.f + points.front());
        for (const Vec2 point : points) {
            Input::Move(0, Screen::kSize / 2.f + point);
            Frames();
        }
        Input::Release(0);
        Frames();
    }

    void CountClicks(const char* name) {
        const Ref<Object> object = World::Find(name);
        object->Get<Button>()->onClick.Listen(object, [this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(Controls, WhatLiesOnTopTakesTheTouch) {
    Add("{name: Over, Canvas: {order: 1}, children: [{name: Corner, at: [200, 0], Blocker: {size: 50}}]}");
    Add(R"(
        Canvas: {}
        children:
          - {name: Floor, Button: {size: [540, 960]}}
          - {name: Later, Button: {size: 50}}
          - {name: Faded, at: [100, 0], Group: {alpha: 0}, Button: {size: 50}}
          - {at: [-200, 0], Mask: {size: 20}, children: [{name: Masked, Button: {size: 100}}]})");
    // At 100 the faded group lets the touch through to the floor. The masked button reaches 50 to
    // each side, but its mask only 10, so it answers at -200 and no longer at -170. The corner
    // wins because its canvas has the higher order, although it was added first.
    for (const auto& [x, name] :
         {std::pair{0, "Later"}, {100, "Floor"}, {200, "Corner"}, {-200, "Masked"}, {-170, "Floor"}})
        EXPECT_EQ(Pointers::ControlAt(Screen::kSize / 2.f + Vec2(x, 0))->Owner().name, name) << x;
}

TEST_F(Controls, AButtonClicksOnlyWhenTheFingerLiftsOnIt) {
    Add("{Canvas: {}, children: [{use: ui/button}]}");
    CountClicks("Button");
    Stroke({{0, 0}, {0, 200}});
    // Neither half of a click is enough: the first stroke starts on the button and lifts off it,
    // this one does the reverse.
    Stroke({{0, 200}, {0, 0}});
    EXPECT_EQ(clicks, 0);
    // Leaving the button on the way does no harm as long as the finger is back on it when it
    // lifts.
    Stroke({{0, 0}, {0, 200}, {108, 0}});
    EXPECT_EQ(clicks, 1);
    // Whatever the press did to the button's size must be undone once the finger is gone.
    EXPECT_EQ(World::Find("Button")->LocalScale(), Vec2(1));
}

TEST_F(Controls, TwoButtonsHeldTogetherMakeOneClick) {
    Add("{Canvas: {}, children: [{use: ui/button, name: Upper, at: [0, 100]}, {use: ui/button, name: Lower}]}");
    CountClicks("Upper");
    CountClicks("Lower");
    Input::Press(1, Screen::kSize / 2.f + Vec2(0, 100));
    // This whole tap on the lower button happens while finger 1 still holds the upper one. Both
    // buttons feed the same counter, so a second click would show.
    Stroke({{0, 0}});
    Input::Release(1);
    Frames();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, AKeyClicksTheFirstButtonBoundToItThatATapCouldReach) {
    Add(R"(
        Canvas: {}
        children:
          - {use: ui/button, name: Leave, at: [0, 300], Button: {keys: [Escape]}}
          - {use: ui/button, name: Locked, at: [0, -300], Button: {keys: [Return], interactable: false}}
          - name: Popup
            children:
              - {name: Shade, Blocker: {size: [540, 960]}}
              - {use: ui/button, name: Close, Button: {keys: [Escape, Return]}}
              - {use: ui/text_field, at: [0, 200]})");
    // This map hides the fixture's counter of the same name. An entry appears only when its button
    // is clicked, so an empty map means no click at all.
    std::map<std::string, int> clicks;
    for (const char* name : {"Leave", "Locked", "Close"}) {
        const Ref<Object> button = World::Find(name);
        button->Get<Button>()->onClick.Listen(button, [&clicks, name] { ++clicks[name]; });
    }
    // Closing the popup on its click uncovers the buttons beneath it, which the later key strokes
    // rely on.
    World::Find("Close")->Get<Button>()->onClick.Listen(World::Root(), [] { World::Find("Popup")->SetActive(false); });
    const auto strike = [](Key key) {
        // The key goes down and up before a frame runs, so even a stroke shorter than a frame has
        // to count.
        Input::SetKey(key, true);
        Input::SetKey(key, false);
        Frames(2);
    };

    // Escape in a field that is being typed into only ends the edit.
    World::First<TextField>()->Focus();
    strike(Key::Escape);
    EXPECT_FALSE(World::First<TextField>()->IsFocused());
    EXPECT_TRUE(clicks.empty());

    strike(Key::Escape);
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"Close", 1}})) << "the popup covers the screen's way back";
    // With the popup gone, Escape reaches the button that leaves. Return finds only the locked
    // button and Space is bound to none, so neither adds a click.
    strike(Key::Escape);
    strike(Key::Return);
    strike(Key::Space);
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"Close", 1}, {"Leave", 1}}));
}

TEST_F(Controls, DeskKeysShowOnlyAtADeskInARowThatFitsEachCapToItsName) {
    Add(R"(
        Canvas: {}
        children:
          - name: Hint
            DeskOnly: {}
            children:
              - name: Row
                KeyRow: {gap: 4, padding: 8, width: 1000}
                children:
                  - {use: ui/key_cap, name: Wide, with: {text: Space}}
                  - {name: Nothing, Label: {text: ""}}
                  - {use: ui/key_cap, name: Square, with: {text: Z}})");
    Frames();
    const auto shown = [] { return World::Find("Row")->IsActiveInHierarchy(); };
    const auto cap = [](const char* name) { return World::Find(name)->Get<Image>(); };
    // An object's position is its middle, so half the width leads to its left edge.
    const auto left = [&](const char* name) { return World::Find(name)->LocalPosition().x - cap(name)->size.x / 2; };
    ASSERT_TRUE(shown());
    EXPECT_EQ(cap("Square")->size.x, cap("Square")->size.y);
    // The cap is as wide as its name plus the padding of 8 on both sides, while a short name such
    // as Z gets a square cap.
    EXPECT_NEAR(cap("Wide")->size.x, World::Find("Wide/Name")->Get<Label>()->Width() + 16, 0.01f);
    EXPECT_NEAR(left("Square"), left("Wide") + cap("Wide")->size.x + 4, 0.01f) << "the empty text takes no room";
    // The row is centred: both caps and the one gap of 4 between them reach equally far to either
    // side of 0.
    EXPECT_NEAR(left("Wide"), -(cap("Wide")->size.x + 4 + cap("Square")->size.x) / 2, 0.01f);

    // At a touch screen the keys hide; a finger leaves them hidden, and the next key that goes down brings them back.
    InputSource::SetAtDesk(false);
    Frames();
    EXPECT_FALSE(shown());
    Stroke({{0, 0}});
    EXPECT_FALSE(shown());
    Input::SetKey(Key::Z, true);
    Frames();
    Input::SetKey(Key::Z, false);
    Frames();
    EXPECT_TRUE(shown());
}

TEST_F(Controls, ADragOrTheWheelScrollsInsteadOfClickingAndStopsAtTheEndWhereOnlyTheEdgeWithMoreBeyondFades) {
    Add("{Canvas: {}, children: [{use: ui/scroll_view, with: {fade: 24, children: [{use: ui/button, at: [0, -200]}, "
        "{at: [0, -500]}]}}]}");
    const Ref<Mask> mask = World::First<Mask>();
    CountClicks("Button");
    Frames();
    // At the start more lies below, so only the lower edge fades, which is the second number. At
    // the end the fourth number, the upper edge, takes over.
    EXPECT_EQ(mask->fade, Vec4(0, 24, 0, 0));
    // A finger that strays by 5 still clicks, while the longer stroke after it scrolls and must
    // not add a click.
    Stroke({{0, 0}, {0, 5}});
    Stroke({{0, 0}, {0, 20}, {0, 70}});
    EXPECT_EQ(clicks, 1);
    Frames(120);
    // The finger moved by 70 at most, so the list has coasted on by itself and come to rest at its
    // end.
    EXPECT_EQ(World::First<ScrollView>()->Offset(), 140);
    EXPECT_EQ(mask->fade, Vec4(0, 0, 0, 24));

    // The mouse wheel over the list turns it back, a notch up by a step, beside it not at all.
    Input::SetMousePosition(Screen::kSize / 2.f + Vec2(0, -200));
    Input::Scroll(1);
    Frames(120);
    EXPECT_LT(World::First<ScrollView>()->Offset(), 140);
    const float turned = World::First<ScrollView>()->Offset();
    Input::SetMousePosition(Vec2(5, 5));
    Input::Scroll(1);
    Frames(120);
    EXPECT_EQ(World::First<ScrollView>()->Offset(), turned);
}

TEST_F(Controls, ATextFieldEditsWholeCharactersUntilATouchElsewhere) {
    Add("{Canvas: {}, children: [{use: ui/text_field, with: {maxLength: 3}}]}");
    const Ref<TextField> field = World::First<TextField>();
    std::vector<std::string> edits;
    field->onEndEdit.Listen(field, [&](const std::string& text) { edits.push_back(text); });

    Stroke({{0, 0}});
    // The line break is left out and z goes past the limit of three, which leaves a歌声. Backspace
    // then takes off 声 as one character, though it is several bytes long.
    Input::Type("a\n歌声z");
    Frames();
    Input::SetKey(Key::Backspace, true);
    Stroke({{0, 300}});
    Input::Type("b");
    // The edit is already over, so a second touch elsewhere must not report it again, and the b
    // typed before it goes nowhere.
    Stroke({{0, 300}});
    EXPECT_THAT(edits, testing::ElementsAre("a歌"));
}

TEST_F(Controls, AKeyHeldFromBeforeTheFocusNeitherTypesNorEndsTheEditWhileOtherKeysType) {
    Add("{Canvas: {}, children: [{use: ui/text_field}]}");
    const Ref<TextField> field = World::First<TextField>();
    int submits = 0;
    field->onSubmit.Listen(field, [&](const std::string&) { ++submits; });

    // The player was reading on with Space and Return: both are down as the field opens, in the frame that they went
    // down in, and the one repeats, while a quick typist's first letters come before either is let go.
    Input::SetKey(Key::Space, true);
    Input::SetKey(Key::Return, true);
    Input::Type(" S");
    Frames();
    field->Focus();
    Frames();
    Input::Type(" e ");
    Frames();
    Input::SetKey(Key::Return, false);
    Input::Type(" r");
    Frames();
    // Of all that was typed, only the spaces are missing, because Space was held from before the
    // focus. Letting go of Return neither submits nor ends the edit.
    EXPECT_EQ(field->Text(), "Ser");
    EXPECT_TRUE(field->IsFocused());

    Input::SetKey(Key::Space, false);
    Frames();
    Input::Type("a Ann");
    // Return has been up since, so this press is a new one and submits.
    Input::SetKey(Key::Return, true);
    Frames();
    EXPECT_EQ(field->Text(), "Sera Ann");
    EXPECT_EQ(submits, 1);
}

TEST_F(Controls, ATextFieldTakesThePagesErasuresInTheirPlaceAmongTheLetters) {
    Add("{Canvas: {}, children: [{use: ui/text_field, with: {maxLength: 3}}]}");
    const Ref<TextField> field = World::First<TextField>();
    field->Focus();
    Frames();
    // A word that the input method writes over, then one that goes past the field's length.
    Input::Type("みか\b\b美香");
    Frames();
    EXPECT_EQ(field->Text(), "美香");
    // Erasing 香 first makes room for two more characters, so only ん is dropped.
    Input::Type("\b子さん");
    Frames();
    EXPECT_EQ(field->Text(), "美子さ");
}

}  // namespace
}  // namespace vf
