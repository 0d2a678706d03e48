#pragma once

#include "menus/profile/profile_pictures.h"
#include "platform/scene/component.h"

namespace vf {

class Label;

/// The top bar of a menu (the template menus/header): the player's name, rating and banner, kept up to date.
class Header final : public Component {
public:
    static void Describe(Schema<Header>& s);

private:
    void OnUpdate() override;

    Ref<Label> PlayerNameText, HerzText;
    ProfilePictures pictures;
};

}  // namespace vf
