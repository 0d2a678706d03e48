#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/play_enums.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace vf {

class Image;
class Label;
class LeaderboardEntry;
struct SongData;

/// The top rows of one leaderboard, with tabs for the characters' folders and the arcade edition ("BX"), and steppers
/// for the song and the difficulty.
class LeaderboardPane final : public Component {
public:
    static void Describe(Schema<LeaderboardPane>& s);

    /// Shows the board of the song select's own choice, if it has one.
    void Open();
    /// A board that has shown no rows, perhaps for want of a connection, is asked for again by the next `Open`.
    void Close() { settled = settled && hasRows; }

    void SwitchToGrace() { Switch("Grace"); }
    void SwitchToSera() { Switch("Sera"); }
    void SwitchToZadadu() { Switch("Zadadu"); }
    void SwitchToHakuno() { Switch("Hakuno"); }
    void SwitchToBX() { Switch("BX"); }
    void DecreaseSong() { StepSong(-1); }
    void IncreaseSong() { StepSong(1); }
    void DecreaseDifficulty() { StepDifficulty(-1); }
    void IncreaseDifficulty() { StepDifficulty(1); }

    /// Lists a folder's songs, starting at the first.
    void LoadData(std::string_view folder);
    void SetSongIndex(std::string_view songCode);
    /// These three head the board with the title at `songIndex`. A course has no difficulties.
    void FetchQMLeaderboard(const std::string& songCode, int difficulty);
    void FetchBXLeaderboard(const std::string& songCode, int difficulty);
    void FetchLeaderboard(const std::string& songCode, int difficulty, bool isBX);
    void LeaderboardCallback(const std::vector<std::string>& lines);
    void LeaderboardBXCallback(const std::vector<std::string>& lines);
    void SetLeaderboardData(bool isBX);

    void smallTick() { Tick(smallTickSFX); }
    void bigTick() { Tick(bigTickSFX); }

private:
    static constexpr int LIMIT = 5;
    static constexpr int kNotListed = -1;

    struct Board {
        std::string songCode;
        int difficulty = 0;
        bool isBX = false;

        bool operator==(const Board&) const = default;
    };

    void OnWake() override;

    void Switch(std::string_view folder);
    void StepSong(int step);
    void StepDifficulty(int step);
    /// Of the kind of board that the list shown has.
    void FetchListed(const std::string& songCode, int difficulty);
    void ShowHeading();
    /// For a song that has no board. The song steppers walk a folder's list, which it is not in, so only the tabs lead
    /// on.
    void ShowUnlisted();
    /// Hides the rows, and says why there are none.
    void ShowNotice(std::string_view key);
    void Tick(const AudioClip& clip);

    std::array<Ref<LeaderboardEntry>, LIMIT> entries;
    /// Each is named after its folder, and has the child "Chosen".
    std::vector<Ref<Object>> tabs;
    Ref<Label> songText, difficultyText, noticeText;
    Ref<Object> difficultySelector, songSteppers;
    Ref<Image> difficultyPlate;
    std::array<Color, kDifficultyCount> difficultyColors;
    AudioClip smallTickSFX, bigTickSFX;

    std::string chosenFolder;
    /// Codes and titles. The game's own songs have `songData`, from which a title is read when it is first shown.
    std::vector<std::string> songScrolls, songNames;
    std::vector<std::shared_ptr<SongData>> songData;
    int songIndex = kNotListed;

    Board chosen;
    std::vector<std::string> leaderboard;  ///< The lines of the last reply.
    bool settled = false;                  ///< It is shown or on its way, and need not be asked for.
    bool hasRows = false;
};

}  // namespace vf
