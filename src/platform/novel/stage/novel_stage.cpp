/*
 * Keeps a background and up to two characters in view, and moves them with tweens. Load creates
 * each character once and keeps it in `characters`, while `onStage` lists the ids of those in
 * view, whose place in the list decides their place on the screen. Direct brings a character on
 * through Enter, which may send off the one directed longest ago, and then applies the direction
 * over the defaults that Enter and Arrange have set.
 */
#include "platform/novel/stage/novel_stage.h"

#include <algorithm>

#include "platform/novel/novel_setup.h"
#include "platform/novel/script/script.h"
#include "platform/render/screen.h"
#include "platform/scene/describe.h"
#include "platform/ui/image.h"

namespace vf {
namespace {

constexpr float kBackgroundSeconds = 0.5f;
constexpr float kCharacterSeconds = 0.3f;
constexpr size_t kCapacity = 2;
constexpr const char* kFirstExpression = "neutral";

struct Mark {
    float at;
    LookDirection look;
};
constexpr Mark kAlone = {50, LookDirection::Center};
constexpr Mark kPair[kCapacity] = {{27, LookDirection::Right}, {73, LookDirection::Left}};
/// A newcomer steps in from this much further out, as a share of the distance from the middle.
constexpr float kEntranceStep = 0.3f;

// Measures from the middle of the screen: 50 gives 0, and 27 gives -0.23 of the width.
float XOf(float percent) { return (percent / 100 - 0.5f) * Screen::kWidth; }
std::string BackgroundSprite(std::string_view name) { return "backgrounds/" + std::string(name); }

}  // namespace

void NovelStage::Describe(Schema<NovelStage>& s) {
    s.Field("background", &NovelStage::background);
    s.Field("formerBackground", &NovelStage::formerBackground);
    s.Field("actor", &NovelStage::actor);
    s.Field("cast", &NovelStage::cast);
    s.Property("onStage", [](const NovelStage& stage) { return stage.onStage; });
}

void NovelStage::PrepareFor(const Script& script) {
    avatars.clear();
    for (const Statement& statement : script.statements) {
        if (const auto* say = std::get_if<Statement::Say>(&statement.action)) {
            const Speaker* speaker = NovelSetup::Get().speakers.Find(say->speaker);
            // Creates the character now, still hidden, so that its first line need not wait for
            // this.
            if (speaker && speaker->model) Load(say->speaker);
        } else if (const auto* call = std::get_if<CommandCall>(&statement.action); call && call->name == "scene") {
            Sprite::Find(BackgroundSprite(call->value)).Preload();
        }
    }
}

void NovelStage::SetBackground(std::string_view name) {
    const Sprite sprite = Sprite::Load(BackgroundSprite(name));
    if (sprite == background->sprite) return;
    // A fade still under way would go on driving the alpha, and its completion would switch the
    // former background off too early.
    crossFade.Kill();
    formerBackground->sprite = std::exchange(background->sprite, sprite);
    // The first background has nothing to fade from and shows at once.
    if (!formerBackground->sprite) return;
    formerBackground->SetEnabled(true);
    background->SetAlpha(0);
    crossFade =
        Tween(background).Alpha(1, kBackgroundSeconds).OnComplete([this] { formerBackground->SetEnabled(false); });
}

NovelStage::Character& NovelStage::Load(const std::string& id) {
    if (const auto known = characters.find(id); known != characters.end()) return known->second;
    Object& object = actor.Instantiate(cast);
    object.name = id;
    object.Get<CharacterActor>()->InitializeAsync(id);
    // Stored only after the art has loaded, so an id that throws is not remembered. Map entries
    // stay where they are when others are added, which lets callers hold the reference across
    // further Loads.
    return characters[id] = {object.Get<CharacterActor>()};
}

void NovelStage::Direct(const std::string& id, const Direction& direction) {
    Character& character = Load(id);
    if (std::ranges::find(onStage, id) == onStage.end()) Enter(id);
    // Enter compares these numbers to find whom to replace, so each direction makes its character
    // the most recent.
    character.lastTurn = ++turn;
    character.actor->Owner().SetSiblingIndex(static_cast<int>(cast->Children().size()) - 1);

    if (!direction.expression.empty()) character.actor->SetAppearance(direction.expression);
    if (direction.at) Walk(character, *direction.at);
    if (direction.look) character.actor->SetLookDirection(*direction.look);
    if (direction.tint) Tint(character, *direction.tint);
    if (direction.blur) character.actor->BlurAsync(kCharacterSeconds, *direction.blur);
}

void NovelStage::Enter(const std::string& id) {
    if (onStage.size() < kCapacity) {
        onStage.push_back(id);
    } else {
        // With last turns of 7 and 9, the character with 7 leaves and the newcomer takes over that
        // very slot, so the other one keeps its side.
        const auto stalest = std::ranges::min_element(onStage, {}, [&](auto& each) { return Load(each).lastTurn; });
        Exit(Load(std::exchange(*stalest, id)));
    }

    Character& newcomer = Load(id);
    const Mark& mark = onStage.size() == 1 ? kAlone : kPair[onStage.front() == id ? 0 : 1];
    // A tint left running from an earlier appearance would paint over the white set below.
    newcomer.tinting.Kill();
    // For the mark at 27 this starts at -0.299 of the width instead of -0.23, and Arrange walks it
    // in. The mark at 50 lies at 0, so a character alone fades in on the spot.
    newcomer.actor->Owner().SetLocalPosition(Vec2(XOf(mark.at) * (1 + kEntranceStep), 0));
    newcomer.actor->SetAppearance(kFirstExpression);
    newcomer.actor->SetBehaviourTintColor(kWhite);
    newcomer.actor->BlurAsync(0, 0);
    newcomer.actor->AllowLipSync(true);
    newcomer.actor->ChangeVisibilityAsync(true, kCharacterSeconds);
    Arrange();
}

void NovelStage::Exit(Character& character) {
    character.actor->AllowLipSync(false);
    character.actor->ChangeVisibilityAsync(false, kCharacterSeconds);
}

void NovelStage::HideCharacter(std::string_view id) {
    // Leaving here also keeps Load from creating a character just to hide it.
    if (std::erase(onStage, id) == 0) return;
    Exit(Load(std::string(id)));
    // Whoever remains walks to the middle.
    Arrange();
}

void NovelStage::HideAllCharacters() {
    for (const std::string& id : std::exchange(onStage, {})) Exit(Load(id));
}

Sprite NovelStage::AvatarOf(std::string_view id) const {
    // An entry counts even when its sprite is empty; it lasts until the next PrepareFor.
    if (const auto given = avatars.find(id); given != avatars.end()) return given->second;
    const Speaker* speaker = NovelSetup::Get().speakers.Find(id);
    return speaker ? speaker->avatar : Sprite();
}

void NovelStage::SetAvatar(const std::string& id, const Sprite& avatar) {
    avatars[id] = avatar;
    onAvatarChanged(id, avatar);
}

void NovelStage::Arrange() {
    for (size_t i = 0; i < onStage.size(); ++i) {
        const Mark& mark = onStage.size() == 1 ? kAlone : kPair[i];
        Character& character = Load(onStage[i]);
        Walk(character, mark.at);
        character.actor->SetLookDirection(mark.look);
    }
}

void NovelStage::Walk(Character& character, float at) {
    // Two walks at once would both set the same x, so the latest takes over from wherever the
    // character stands.
    character.walk.Kill();
    character.walk = Tween(character.actor).LocalMoveX(XOf(at), kCharacterSeconds);
}

void NovelStage::Tint(Character& character, Color tint) {
    const Ref<CharacterActor> target = character.actor;
    // Starts from the tint of this moment, so a blend that is cut short goes on without a jump.
    const auto blend = [target, tint, from = target->GetBehaviourTintColor()](float share) {
        target->SetBehaviourTintColor(Lerp(from, tint, share));
    };
    character.tinting.Kill();
    character.tinting = Tween(target).Value(0, 1, kCharacterSeconds, blend);
}

}  // namespace vf
