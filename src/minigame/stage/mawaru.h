#pragma once

#include "minigame/rules/lanes.h"
#include "minigame/stage/vosk_nuke.h"
#include "platform/scene/template.h"

namespace vf {

/// The minigame stage of the song "nhh". The play screen wakes it for that song alone, and only then is its content
/// loaded. It keeps no score and never ends the song: a failed game costs the avatar life.
class Mawaru final : public VoskNuke {
public:
    static void Describe(Schema<Mawaru>& s);

    /// Starts over with fresh sections, which catch up with the song in the next frame.
    void Reset();

    Lanes ReadLanes() const;
    void OneActionButton();
    void TwoActionButtons();

    void ShowPlayer() { ScalePlayer(1); }
    void HidePlayer() { ScalePlayer(0); }
    /// On the two harder charts only.
    static void ShakeCam();

    bool bothMiddleButtonsDoAction = true;

private:
    void OnWake() override;
    void ScalePlayer(float scale);
    /// The stage's `T`; where several games have one, that of the game on screen.
    template <class T>
    T& Part() const;

    Template content;
};

}  // namespace vf
