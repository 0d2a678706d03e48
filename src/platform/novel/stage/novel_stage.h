#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/novel/stage/character_actor.h"
#include "platform/render/sprite.h"
#include "platform/scene/event.h"
#include "platform/scene/template.h"
#include "platform/tween/tween.h"

namespace vf {

class Image;
struct Script;

/// The background and the characters in front of it, whom it blocks by itself (docs/story_scripts.md).
class NovelStage final : public Component {
public:
    /// What a line or a `@char` asks of a character. Whatever is not given stays as it is.
    struct Direction {
        std::string expression;
        std::optional<float> at;  ///< A percentage of the screen's width.
        std::optional<LookDirection> look;
        std::optional<Color> tint;
        std::optional<float> blur;
    };

    static void Describe(Schema<NovelStage>& s);

    /// Gives the speakers their own avatars back, and starts decoding the pictures that the script shows.
    void PrepareFor(const Script& script);

    /// Cross-fades to the sprite "backgrounds/<name>".
    void SetBackground(std::string_view name);

    /// Brings the character on if need be, and to the front.
    void Direct(const std::string& id, const Direction& direction);
    void HideCharacter(std::string_view id);
    void HideAllCharacters();

    /// The picture beside a speaker's name: that of the set-up, unless the script in play has given them another.
    Sprite AvatarOf(std::string_view id) const;
    void SetAvatar(const std::string& id, const Sprite& avatar);

    Event<std::string, Sprite> onAvatarChanged;

private:
    struct Character {
        Ref<CharacterActor> actor;
        TweenHandle walk, tinting;
        int lastTurn = 0;
    };

    Character& Load(const std::string& id);
    void Enter(const std::string& id);
    void Exit(Character& character);
    void Arrange();
    static void Walk(Character& character, float at);
    static void Tint(Character& character, Color tint);

    /// The background lies over the one that it replaces.
    Ref<Image> background, formerBackground;
    /// An object with a `CharacterActor`; its copies go below `cast`.
    Template actor;
    Ref<Object> cast;

    std::map<std::string, Character, std::less<>> characters;
    /// From left to right.
    std::vector<std::string> onStage;
    std::map<std::string, Sprite, std::less<>> avatars;
    int turn = 0;
    TweenHandle crossFade;
};

}  // namespace vf
