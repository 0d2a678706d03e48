#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/chart/song.h"
#include "menus/song_select/song_offer.h"
#include "menus/song_select/wheel/wheel_entry.h"
#include "menus/widgets/railroad_element.h"
#include "platform/assets/assets.h"
#include "platform/locale/locale.h"
#include "platform/render/shader.h"
#include "platform/render/window.h"
#include "platform/text/label.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"
#include "progress/widgets/song_banner.h"
#include "support/test_scene.h"

namespace vf {
namespace {

/// The names of a folder's files: their paths below it, without the extension.
std::vector<std::string> NamesIn(const std::string& folder, const std::string& extension) {
    std::vector<std::string> names;
    for (const std::string& path : Assets::List(folder, extension))
        names.push_back(path.substr(folder.size() + 1, path.size() - folder.size() - 1 - extension.size()));
    return names;
}

/// The upright box of an area of an object's, in the pixels of its canvas.
Rect InCanvas(const Object& object, const Rect& area) {
    const Affine& canvas = object.GetInParents<Canvas>()->Owner().ToWorld();
    return (canvas.Inverse() * object.ToWorld()).Bounds(area);
}

bool IsShownAtRest(const Object& object) {
    for (const Object* at = &object; at; at = at->Parent())
        if (!at->IsActive()) return false;
    return true;
}

bool IsWithin(const Object& object, const Object& outer) {
    for (const Object* at = &object; at; at = at->Parent())
        if (at == &outer) return true;
    return false;
}

/// The songs of every folder's wheel.
std::vector<OfferedSong> EveryFoldersSongs() {
    const SongList& list = SongList::Catalogue();
    std::vector<OfferedSong> songs;
    for (const SongRow* row :
         {&list.graceSongData, &list.seraSongData, &list.zadaduSongData, &list.hakunoSongData, &list.jokerSongData})
        for (OfferedSong& offered : LoadOffer(*row)) songs.push_back(std::move(offered));
    return songs;
}

/// The top objects of a scene, built with their fields set, as a scene load makes them.
std::vector<Object*> BuildScene(const std::string& name, ObjectBuilder& builder) {
    std::vector<Object*> tops;
    for (const Blueprint& top : Blueprint::OfScene(name).children) tops.push_back(&builder.Create(top, {}));
    builder.SetFields();
    return tops;
}

TEST(Content, EverySceneLoads) {
    const TestScene scene;
    for (const std::string& name : NamesIn("scenes", ".yaml")) {
        ObjectBuilder builder;
        EXPECT_NO_THROW({
            for (const Blueprint& top : Blueprint::OfScene(name).children) builder.Create(top, {});
            builder.SetFields();
        }) << name;
    }
}

// A label shrinks a text that is too long for its box, which goes unnoticed only while it is slight.
TEST(Content, EveryLabelOfEverySceneFitsItsBoxInBothLanguages) {
    const TestScene scene;
    for (const std::string& name : NamesIn("scenes", ".yaml")) {
        ObjectBuilder builder;
        const std::vector<Object*> tops = BuildScene(name, builder);
        for (const char* language : {"en", "ja"}) {
            Locale::Select(language);
            for (const Object* top : tops)
                for (const Ref<Label>& label : top->AllInChildren<Label>())
                    EXPECT_GE(label->Layout().scale, 0.9f)
                        << language << " " << label->Owner().Path() << ": " << label->Text();
        }
    }
    Locale::Select("en");
}

// Each title takes the first of the wheel entry's styles in which it stands whole, and none needs squeezing.
TEST(Content, EverySongTitleTakesOneOfTheWheelsStylesUnsqueezed) {
    const TestScene scene;
    Object& entry = TestScene::Add("{use: select/wheel_entry}");
    for (const OfferedSong& offered : EveryFoldersSongs()) {
        entry.Get<WheelEntry>()->ShowSong(offered);
        int shown = 0;
        for (const char* style : {"TopText", "SmallText", "LongText"}) {
            const Object& label = entry.Child(std::string("Texts/") + style);
            if (!label.IsActive()) continue;
            ++shown;
            EXPECT_EQ(label.Get<Label>()->Layout().scale, 1) << style << ": " << offered.song->title;
        }
        EXPECT_EQ(shown, 1) << offered.song->title;
    }
}

// Without one the song select shows an empty window where the boss should stand, and nothing else says so.
TEST(Content, EverySongOnAWheelHasItsBanner) {
    const TestScene scene;
    for (const OfferedSong& offered : EveryFoldersSongs())
        EXPECT_TRUE(SongBanner(offered.song->bannerfile).sprite)
            << offered.song->title << ": " << offered.song->bannerfile;
}

TEST(Content, EveryControlIsAtLeast44PixelsEachWay) {
    constexpr float kSmallestSide = 44;
    const TestScene scene;
    for (const std::string& name : NamesIn("scenes", ".yaml")) {
        ObjectBuilder builder;
        const std::vector<Object*> tops = BuildScene(name, builder);
        for (const Object* top : tops)
            for (const Ref<Control>& control : top->AllInChildren<Control>()) {
                const Ref<Canvas> canvas = control->Owner().GetInParents<Canvas>();
                if (!canvas) continue;
                const Affine& world = control->Owner().ToWorld();
                const float pixel = glm::length(canvas->Owner().ToWorld().x);
                const Vec2 side = control->Area().Size() * Vec2(glm::length(world.x), glm::length(world.y)) / pixel;
                EXPECT_GE(std::min(side.x, side.y), kSmallestSide - 0.5f) << control->Owner().Path();
            }
    }
}

/// A scene's objects in the order in which they are drawn.
void InDrawingOrder(Object& object, std::vector<const Object*>& order) {
    order.push_back(&object);
    for (Object* child : object.Children()) InDrawingOrder(*child, order);
}

/// The bubbles of one place show at different steps, never together.
bool IsInAGuide(const Object& object) {
    for (const Object* at = &object; at; at = at->Parent())
        if (at->tag == "Guide") return true;
    return false;
}

/// Whether a guidance bubble hides `object` while it shows, standing in for it.
bool StandsFor(const Object& guide, const Object& object) {
    const Ref<RailroadElement> notice = guide.Get<RailroadElement>();
    return notice && notice->StandsFor() && IsWithin(object, *notice->StandsFor());
}

/// Calls `visit` for each guidance bubble of every scene, with the scene's objects in drawing order and the bubble's
/// place among them.
template <typename Visit>
void ForEachGuide(Visit visit) {
    const TestScene scene;
    for (const std::string& name : NamesIn("scenes", ".yaml")) {
        ObjectBuilder builder;
        std::vector<const Object*> order;
        for (Object* top : BuildScene(name, builder)) InDrawingOrder(*top, order);
        for (auto guide = order.begin(); guide != order.end(); ++guide)
            if (const Ref<Image> bubble = (*guide)->Get<Image>(); (*guide)->tag == "Guide" && bubble)
                visit(name, std::span(order.begin(), guide), **guide, *bubble);
    }
}

// A bubble of the guidance may lie on the control that it points at, and on nothing else that a finger or an eye needs.
// What is drawn over a bubble, such as a popup, covers it on purpose, and what a screen hides at first, or while the
// bubble shows, does not count.
TEST(Content, NoGuidanceBubbleLiesOnAnotherControl) {
    constexpr float kTolerance = 1;
    constexpr Vec2 kScreen{540, 960};
    ForEachGuide(
        [&](const std::string& name, std::span<const Object* const> below, const Object& guide, const Image& bubble) {
            const Rect box = InCanvas(guide, bubble.Area());
            for (const Object* other : below) {
                const Ref<Control> control = other->Get<Control>();
                if (!control || !other->GetInParents<Canvas>() || !IsShownAtRest(*other) || IsWithin(guide, *other) ||
                    StandsFor(guide, *other))
                    continue;
                const Rect under = InCanvas(*other, control->Area());
                // A control as large as the screen only catches the touches that miss everything else.
                if (under.Size().x >= kScreen.x && under.Size().y >= kScreen.y) continue;
                const Vec2 overlap = box.Intersection(under).Size();
                EXPECT_FALSE(overlap.x > kTolerance && overlap.y > kTolerance)
                    << name << ": " << guide.Path() << " lies on " << other->Path();
            }
        });
}

/// Where a label's text lies around its object, by the point that its alignment names.
Rect TextArea(const Label& label) {
    return Rect::Around(label.Layout().size,
                        {static_cast<float>(label.align) / 2, 1 - static_cast<float>(label.valign) / 2});
}

/// Whether a bubble stands in for a text while it shows. It may stand in for a whole control, but not for the words of
/// one that stays, which say what the control does.
bool StandsForText(const Object& guide, const Object& label) {
    if (!StandsFor(guide, label)) return false;
    const Ref<Control> control = label.GetInParents<Control>();
    return !control || IsWithin(control->Owner(), *guide.Get<RailroadElement>()->StandsFor());
}

// Nor does a bubble or its pointer hide a text that its screen shows from the start, not even the label of the control
// that it points at, unless the bubble stands in for that text while it shows.
TEST(Content, NoGuidanceBubbleHidesAText) {
    constexpr float kTolerance = 1;
    ForEachGuide(
        [&](const std::string& name, std::span<const Object* const> below, const Object& guide, const Image& bubble) {
            std::vector<Rect> boxes{InCanvas(guide, bubble.Area())};
            for (const Ref<Image>& part : guide.AllInChildren<Image>())
                if (IsShownAtRest(part->Owner())) boxes.push_back(InCanvas(part->Owner(), part->Area()));
            for (const char* language : {"en", "ja"}) {
                Locale::Select(language);
                for (const Object* other : below) {
                    const Ref<Label> label = other->Get<Label>();
                    if (!label || label->Text().empty() || !other->GetInParents<Canvas>() || !IsShownAtRest(*other) ||
                        StandsForText(guide, *other) || IsInAGuide(*other))
                        continue;
                    const Rect text = InCanvas(*other, TextArea(*label));
                    for (const Rect& box : boxes) {
                        const Vec2 overlap = box.Intersection(text).Size();
                        EXPECT_FALSE(overlap.x > kTolerance && overlap.y > kTolerance)
                            << name << " in " << language << ": " << guide.Path() << " hides " << other->Path();
                    }
                }
            }
            Locale::Select("en");
        });
}

TEST(Content, EveryShaderCompiles) {
    Window::RequireContext();
    for (const std::string& name : NamesIn("shaders", ".frag"))
        for (const bool fades : {false, true}) EXPECT_NO_THROW(Shader::Named(name, fades)) << name;
}

TEST(Content, EveryTextHasBothLanguages) {
    for (const std::string& table : NamesIn("locale", ".yaml")) {
        const Value file = LoadYaml("locale/" + table + ".yaml");
        for (const auto& entry : file.AsMap()) {
            ASSERT_TRUE(Locale::Has(table + "." + entry.key));
            const auto& texts = entry.value.AsList();
            EXPECT_EQ(texts[0].AsText().empty(), texts[1].AsText().empty()) << table << "." << entry.key;
            // An unquoted YAML text keeps "\n" as two characters, which the screen would show.
            for (const Value& text : texts)
                EXPECT_EQ(text.AsText().find("\\n"), std::string::npos) << table << "." << entry.key;
        }
    }
}

}  // namespace
}  // namespace vf
