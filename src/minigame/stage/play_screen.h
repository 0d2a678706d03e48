#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/play_enums.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/object.h"
#include "platform/tween/ease.h"

namespace vf {

/// All that the stage asks of the play screen, the avatar and the boss.
class PlayScreen {
public:
    enum class NoteState { Waiting, Hit, Missed };

    /// A slash note that the boss is going to throw.
    struct Slash {
        float fBeat;  ///< When it is to be hit.
        Vec2 pos;
        float angle, beatOffset;
    };

    static std::array<bool, 4> HeldLanes();
    static bool IsTouchedNear(Vec2 worldPoint, float radius);
    static NoteState TapNoteState(float beat);
    static NoteState SlashNoteState(float beat);

    static void QueueCaption(float showBeat, float hideBeat, std::string text);
    static std::string FruitText();
    static void ShakeCam(float seconds, float magnitude);
    static void RestoreFadeSprite();
    /// `volumeAdj` is a share of the effects volume.
    static void PlaySFX(const AudioClip& clip, float volumeAdj = 0.2f);

    /// Queues a change of a note-field modifier over `length` beats. `SortMods` must follow the last.
    static void QueueMod(float beat, float length, std::string_view name, float value, Ease ease);
    static void SortMods();
    /// Starts such a change now.
    static void RunMod(float length, std::string_view name, float value);
    static void ForceScroll(float speed);
    static void ResetScroll();

    static Object& Avatar();
    static Object& DockCircle();
    static void HurtPlayer(DamageType type = DamageType::Mine);
    static void PlayDamageSound();

    static int VerseCount();
    static std::vector<Slash> Slashes();
    /// The slash note of that beat while it waits to be hit, or null.
    static Ref<Object> WaitingSlashNote(float beat);
};

}  // namespace vf
