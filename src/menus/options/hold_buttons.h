#pragma once

#include "menus/options/held_value.h"
#include "platform/scene/component.h"

namespace vf {

class OptionsManager;

/// Makes the button on its object step one setting for as long as it is held, and dims it at that setting's limit.
class HoldButton : public Component {
public:
    static void Describe(Schema<HoldButton>& s);

protected:
    explicit HoldButton(HeldValue value) : value(value) {}

private:
    void OnWake() override;
    void OnUpdate() override;

    const HeldValue value;
    Ref<OptionsManager> parentScript;
    /// The signed steps of one press.
    float changeAmount = 0;
};

template <HeldValue kValue>
class HoldButtonOf final : public HoldButton {
public:
    static void Describe(Schema<HoldButtonOf>& s) {
        constexpr const char* kNames[] = {"OffsetButton", "ScrollButton", "MusicButton", "SFXButton", "HitsoundButton"};
        s.Name(kNames[static_cast<int>(kValue)]);
        s.template Base<HoldButton>();
    }

    HoldButtonOf() : HoldButton(kValue) {}
};

using OffsetButton = HoldButtonOf<HeldValue::Offset>;
using ScrollButton = HoldButtonOf<HeldValue::ScrollRate>;
using MusicButton = HoldButtonOf<HeldValue::Music>;
using SFXButton = HoldButtonOf<HeldValue::SFX>;
using HitsoundButton = HoldButtonOf<HeldValue::Hitsound>;

/// Makes the button on its object the one that is held to delete this device's data.
class DeleteConfirmation final : public Component {
public:
    static void Describe(Schema<DeleteConfirmation>& s);

private:
    void OnWake() override;

    Ref<OptionsManager> parentScript;
};

}  // namespace vf
