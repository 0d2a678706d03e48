#pragma once

#include <optional>
#include <string_view>

#include "platform/model/layered_model.h"
#include "platform/novel/stage/character_actor.h"

namespace vf {

/// The order in which the drawers lay a model's meshes, by depth.
enum class ModelSorting { FarthestFirst, NearestFirst };

inline EnumNames Describe(ModelSorting) {
    return {{"farthestFirst", ModelSorting::FarthestFirst}, {"nearestFirst", ModelSorting::NearestFirst}};
}

/// Drives a layered model's expressions, look and mouth. The model stands still while this is disabled.
class LayeredModelController final : public Component {
public:
    static void Describe(Schema<LayeredModelController>& s);

    /// Throws when there is no such model.
    void Load(std::string_view name) { model.emplace(name); }
    LayeredModel& Model() { return model.value(); }

    void SetAppearance(std::string_view appearance);
    void SetLookDirection(LookDirection direction);
    void SetIsSpeaking(bool value) { isSpeaking = value; }

    ModelSorting sortingMode = ModelSorting::FarthestFirst;

private:
    void OnWake() override;
    void OnUpdate() override;
    float MouthOpening() const;
    /// Where the look target stands, from -1 on the left to 1 on the right.
    float LookSide() const;

    bool controlLook = true, controlMouth = true;
    /// Radians a second, and the widest opening.
    float mouthAnimationSpeed = 10, mouthAnimationLimit = 0.65f;

    std::optional<LayeredModel> model;
    bool isSpeaking = false;
    /// A child of the model, which the look follows.
    Ref<Object> lookTarget;
};

}  // namespace vf
