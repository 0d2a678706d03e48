#pragma once

#include <string>
#include <vector>

#include "menus/profile/profile_pictures.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace vf {

class AudioSource;
class TextField;

/// The profile popup (the template menus/profile): the two names, the title, the header banner and which rating is
/// shown. Its edits are saved when it closes.
class TitleManager final : public Component {
public:
    static void Describe(Schema<TitleManager>& s);

    void togglePopup();
    bool IsOpen() const { return titleScreen->IsActive(); }

    /// A name that is refused gives way to the stored one.
    void setUsername(const std::string& input);
    void setJokerName(const std::string& input);
    void decrementHeader() { TurnHeader(-1); }
    void incrementHeader() { TurnHeader(1); }
    void toggleUra();
    void bigTick();

private:
    void populateTitlePopup();
    void LayOut();
    void TurnHeader(int direction);
    void UpdateVisuals();

    Ref<AudioSource> sfx;
    AudioClip bigTickSFX;
    Ref<Object> titleScreen;
    /// Every title, in the order they are shown.
    std::vector<std::string> titles;
    Template titleButtonPrefab;
    Ref<Object> titlePane;
    Ref<TextField> usernameInput, jokerNameInput;
    Ref<Image> mainPane;
    Ref<Object> contentPane, headerPane, uraPane;
    Ref<Object> onButton, offButton;
    ProfilePictures pictures;
};

}  // namespace vf
