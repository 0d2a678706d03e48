/*
 * Copies the player's name, rating and banner from the save and the wardrobe to the screen on
 * every update, so an edit made elsewhere shows without any notice being sent.
 */
#include "menus/profile/header.h"

#include <string>

#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {

void Header::Describe(Schema<Header>& s) {
    s.Field("PlayerNameText", &Header::PlayerNameText);
    s.Field("HerzText", &Header::HerzText);
    s.Field("headerImage", &Header::pictures, &ProfilePictures::headerImage);
    s.Field("headerSprites", &Header::pictures, &ProfilePictures::headerSprites);
    s.Field("hzImage", &Header::pictures, &ProfilePictures::hzImage);
    s.Field("hzSprite", &Header::pictures, &ProfilePictures::hzSprite);
    s.Field("uraSprite", &Header::pictures, &ProfilePictures::uraSprite);
}

void Header::OnUpdate() {
    const Save& save = SaveManager::save;
    PlayerNameText->SetText(save.Username.empty() ? "-" : save.Username);
    // The wardrobe's switch chooses which of the save's two ratings is written; pictures.Show()
    // reads the same switch, so number and icon agree.
    HerzText->SetText(std::to_string(Wardrobe::UraHZ() ? save.uraHerz : save.herz));
    pictures.Show();
}

}  // namespace vf
