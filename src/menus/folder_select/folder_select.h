#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace vf {

class AudioSource;
class Image;
class Label;
class OptionsManager;
struct CrownEvent;
struct SongData;
enum class MetaStatus;

/// The hub of free play: the characters' folders, the crown events, the tutorial and the ways into the story. It clears
/// whatever the screens beyond it had selected.
class FolderSelect final : public Component {
public:
    static void Describe(Schema<FolderSelect>& s);

    void selectFolder(std::string folderChar);
    void selectTutorial();
    void c6Confirmation();
    void chapterSix();
    void setMetaStatus(MetaStatus status);
    void GoToNextScene(std::string sceneName);

    // The event pane (event_pane.cpp)
    void toggleEventPopup();
    void toggleEventUnlockPopup();
    void viewEvent(const std::string& mode, int id);
    /// An event can be entered whether or not it is running.
    void selectEvent();

    /// The one that the pane shows.
    std::shared_ptr<CrownEvent> selectedEvent;

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;

    void TakeMusic();
    void UpdateMusic();
    /// What depends on the save and the wardrobe, which a cloud load replaces.
    void ShowProgress();
    void UpdateEventButton();
    void UpdateEventPane();

    Ref<AudioSource> music;
    Ref<OptionsManager> optionsManager;
    std::shared_ptr<SongData> tutorialSongData;
    Ref<Object> defaultLayout, chapter6Layout, c6ConfirmationPopup;

    Ref<Image> zadaduFolderImage;
    Sprite zadaduFolderSprite, hitoriFolderSprite;
    /// The controls that raise the meta status, by the status in which each is offered.
    std::array<Ref<Object>, 2> metaStatusButtons;

    Ref<Object> eventPopup, eventHelpPopup;
    Ref<Image> eventButtonSprite;
    Ref<Label> eventButtonText;
    Sprite eventButtonOff, eventButtonOn;
    Ref<Object> noMirrorEphemeral, normalEphemeral;
    /// Events stay closed until an outfit has been ignited.
    bool noIgnition = true;

    int loadedCount = 0;
};

}  // namespace vf
