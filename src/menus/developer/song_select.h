#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "menus/developer/chart_files.h"
#include "platform/scene/component.h"
#include "platform/tween/curve.h"

namespace vf {

class AudioSource;
class DifficultySelect;
class OptionsManager;
class TextField;
class Toggle;

/// The developer song select, which plays charts from the data folder. No menu leads here: start the game with
/// `--scene SongSelect`.
class SongSelect final : public Component {
public:
    static constexpr int NUM_ENTRIES = 5;

    static void Describe(Schema<SongSelect>& s);

    /// Searches the folder again.
    void reloadButtons();
    void Scroll(int amount);
    static void toggleAutoplay(bool value);
    static void toggleInvuln(bool value);
    /// In milliseconds from the default. A text that is no number changes nothing.
    void changeOffset(std::string_view textInput);
    /// Into play only with a chart that loads: for one that does not, shows why.
    void GoToNextScene(const std::string& sceneName);
    void hideLoadError();

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;

    /// Of the song so many places below the chosen one.
    int IndexAt(int places) const;
    void ChooseSongData(int index);
    AudioClip LoadAudio(const std::string& path) const;
    void UpdateSongWheel();
    void RestartPreview();
    void ShowOffset();
    /// The texts that name files and lines, in the language in use.
    void ShowWords();

    /// Offered when the folder holds no chart.
    std::shared_ptr<SongData> thanksApple;
    Template defaultBoss, startsBoss;
    /// Stands in for audio that is missing or unreadable.
    AudioClip defaultAudio;

    std::array<Ref<Object>, NUM_ENTRIES> songWheelEntries;
    Ref<AudioSource> audio;
    Curve songVolume;
    Ref<DifficultySelect> difficultySelect;
    Ref<Toggle> autoplayCheck, invulnCheck;
    Ref<TextField> offsetInput;
    Ref<OptionsManager> optionsManager;
    /// Says why the chosen chart does not load.
    Ref<Object> loadErrorPopup;
    /// Says where charts go, while the folder holds none.
    Ref<Object> emptyFolderNote;

    std::vector<FoundChart> songs;  ///< Never empty once it has woken.
    bool folderEmpty = false;
    int songWheelIndex = 0;
    float timeElapsed = 0;
};

}  // namespace vf
