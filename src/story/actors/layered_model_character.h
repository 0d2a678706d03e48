#pragma once

#include <optional>
#include <string>

#include "platform/novel/stage/character_actor.h"
#include "story/actors/layered_model_drawers.h"

namespace vf {

/// A story character shown by a layered model. The graphics option `GameState::ModelLite`, as it stands when the
/// character is made, chooses its drawer.
class LayeredModelCharacter final : public CharacterActor {
public:
    static void Describe(Schema<LayeredModelCharacter>& s);

    void InitializeAsync(const std::string& id) override;
    void SetAppearance(const std::string& expression) override;
    void SetLookDirection(LookDirection direction) override;
    void ChangeVisibilityAsync(bool on, float duration) override;
    void SetVisibility(bool on) { ChangeVisibilityAsync(on, 0); }
    void BlurAsync(float duration, float intensity) override;
    Color GetBehaviourTintColor() const override;
    void SetBehaviourTintColor(Color tint) override;
    void AllowLipSync(bool active) override { lipSyncAllowed = active; }

private:
    void OnLateUpdate() override { DrawLayeredModel(); }
    /// Decides whether the model moves and is drawn in this frame.
    void DrawLayeredModel();
    void CreateDrawer();

    Ref<LayeredModelController> Controller;
    /// The sharpness of the render texture.
    int pixelsPerUnit = 200;

    /// Either the first, or the other two.
    Ref<LayeredModelDirectDrawer> DirectDrawer;
    std::optional<LayeredModelDrawer> Drawer;
    Ref<TransitionalRenderer> Renderer;

    std::string appearance;
    LookDirection lookDirection = LookDirection::Center;
    bool visible = false, drawing = false, lipSyncAllowed = true;
};

}  // namespace vf
