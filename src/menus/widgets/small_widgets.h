#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace vf {

class Image;

/// Opens and closes a pane, and shows which on its button.
class MenuToggle final : public Component {
public:
    static void Describe(Schema<MenuToggle>& s);

    void togglePane();

private:
    Ref<Object> menuPane;
    Ref<Image> menuImage;
    Sprite menuOff, menuOn;
};

/// Lets touches pass through the transparent parts of the button on its object.
class ButtonGoodener final : public Component {
public:
    static void Describe(Schema<ButtonGoodener>&) {}

private:
    void OnStart() override;
};

/// Hides its object when that is meant for another platform.
class PlatformSpecific final : public Component {
public:
    static void Describe(Schema<PlatformSpecific>& s);

private:
    void OnWake() override;

    bool iOS = true;
};

/// Keeps the screen from counting as loaded until the video on its object really runs.
class VideoPreloader final : public Component {
public:
    static void Describe(Schema<VideoPreloader>&) {}

private:
    void OnWake() override;
    void OnUpdate() override;
};

}  // namespace vf
