/*
 * Puts a layered model on the novel's stage and hides two ways of drawing it behind the same
 * calls. InitializeAsync loads the model, then makes the drawer, then hides the character; the
 * order matters, since drawers read the model when they are made and hiding needs a drawer. From
 * then on fades, blurs and tints go to DirectDrawer if it is set and to Renderer otherwise.
 * `visible` holds what the story asked for, while `drawing` is worked out from it in each late
 * update and tells the renderer's refresh whether to take a new picture.
 */
#include "story/actors/layered_model_character.h"

#include <stdexcept>

#include <fmt/core.h>

#include "core/state/game_state.h"
#include "platform/novel/novel.h"
#include "platform/novel/script/script_player.h"
#include "platform/novel/stage/transitional_renderer.h"
#include "platform/scene/describe.h"
#include "story/actors/layered_model_controller.h"

namespace vf {

void LayeredModelCharacter::Describe(Schema<LayeredModelCharacter>& s) {
    using Character = LayeredModelCharacter;
    s.Field("Controller", &Character::Controller);
    s.Field("pixelsPerUnit", &Character::pixelsPerUnit);
    s.Property(
        "Appearance", [](const Character& actor) { return actor.appearance; }, &Character::SetAppearance);
    s.Property(
        "LookDirection", [](const Character& actor) { return actor.lookDirection; }, &Character::SetLookDirection);
    s.Property(
        "Visible", [](const Character& actor) { return actor.visible; }, &Character::SetVisibility);
    // Also true before InitializeAsync, when neither drawer exists yet.
    s.Property("directRendering", [](const Character& actor) { return !actor.Drawer; });
    s.Property("TintColor", &Character::GetBehaviourTintColor, &Character::SetBehaviourTintColor);
    s.Operation("SetAppearance", &Character::SetAppearance);
    s.Operation("SetLookDirection", &Character::SetLookDirection);
    s.Operation("SetVisibility", &Character::SetVisibility);
    s.Operation("ChangeVisibilityAsync", &Character::ChangeVisibilityAsync);
    s.Operation("BlurAsync", &Character::BlurAsync);
    s.Operation("AllowLipSync", &Character::AllowLipSync);
}

void LayeredModelCharacter::InitializeAsync(const std::string& id) {
    try {
        Controller->Load(id);
    } catch (const std::exception& error) {
        // Wraps the cause in an error that names the character.
        throw std::runtime_error(
            fmt::format("the model of '{}' did not load; check its resources: {}", id, error.what()));
    }
    CreateDrawer();
    // The listener outlives this call, so it copies `id`. It reads `lipSyncAllowed` only when the
    // speaker changes, so AllowLipSync takes effect from the next change on.
    Novel::Player().onSpeakerChanged.Listen(
        this, [this, id](const std::string& speaker) { Controller->SetIsSpeaking(lipSyncAllowed && speaker == id); });
    SetVisibility(false);
}

void LayeredModelCharacter::CreateDrawer() {
    Object& model = Controller->Owner();
    if (GameState::ModelLite) {
        DirectDrawer = model.Add<LayeredModelDirectDrawer>(Controller);
        return;
    }
    Drawer.emplace(Controller);
    Renderer = model.Add<TransitionalRenderer>();
    // A character who has left fades out as the last picture taken of them.
    Renderer->refresh = [this] {
        if (drawing) Drawer->DrawTo(*Renderer, pixelsPerUnit);
    };
}

void LayeredModelCharacter::DrawLayeredModel() {
    // Reads the controller's state before the next line changes it. A character who has just
    // become visible is therefore not drawn in this frame, which leaves the controller time for an
    // update before the first picture.
    drawing = visible && Controller->IsEnabled() && Controller->Model().IsReady();
    Controller->SetEnabled(visible);
    if (DirectDrawer) DirectDrawer->SetEnabled(drawing);
    // A hidden character keeps the renderer on until its fade has reached 0; at 0.5, for instance,
    // the last picture is still shown.
    if (Renderer) Renderer->SetEnabled(drawing || (!visible && Renderer->Fade() > 0));
}

void LayeredModelCharacter::SetAppearance(const std::string& expression) {
    appearance = expression;
    // An empty expression is remembered but not sent on, so the model keeps the one it has.
    if (!appearance.empty()) Controller->SetAppearance(appearance);
}

void LayeredModelCharacter::SetLookDirection(LookDirection direction) {
    lookDirection = direction;
    Controller->SetLookDirection(direction);
}

void LayeredModelCharacter::ChangeVisibilityAsync(bool on, float duration) {
    visible = on;
    // Showing aims at the tint's alpha, not at 1: a tint with alpha 0.5 fades in to 0.5.
    const float opacity = on ? GetBehaviourTintColor().a : 0;
    DirectDrawer ? DirectDrawer->FadeToAsync(opacity) : Renderer->FadeTo(opacity, duration);
}

void LayeredModelCharacter::BlurAsync(float duration, float intensity) {
    // The drawers take intensity first and duration second, the reverse of this method.
    DirectDrawer ? DirectDrawer->BlurAsync(intensity, duration) : Renderer->Blur(intensity, duration);
}

Color LayeredModelCharacter::GetBehaviourTintColor() const {
    return DirectDrawer ? DirectDrawer->TintColor : Renderer->color;
}

void LayeredModelCharacter::SetBehaviourTintColor(Color tint) {
    // While the character is hidden, only the colour of a new tint is taken. The alpha stays, as
    // the next showing will aim at it.
    if (!visible) tint.a = GetBehaviourTintColor().a;
    (DirectDrawer ? DirectDrawer->TintColor : Renderer->color) = tint;
}

}  // namespace vf
