#pragma once

#include <vector>

#include "platform/locale/localized_sprite.h"
#include "platform/scene/component.h"

namespace vf {

class TutorialAnime;

/// Covers the paused game with one lesson's picture, its demonstration and a way to go on.
class LessonScreen final : public Component {
public:
    static void Describe(Schema<LessonScreen>& s);

    int LessonCount() const { return static_cast<int>(tutorialMessages.size()); }
    /// `again` says so under the lesson, for a player who has just failed it.
    void Show(int lesson, bool again);
    /// False at first, so that a finger which was still playing does not dismiss it unread.
    bool CanBeDismissed() const { return tutorialPopupTimer >= 1; }

    /// Grows by a physics step in each frame since the lesson was shown, up to 1.
    float tutorialPopupTimer = 0;

private:
    void OnUpdate() override;

    std::vector<LocalizedSprite> tutorialMessages;
    Ref<SpriteLocalizer> tutorialLocalizeEvent;
    /// The first lesson goes on by a tap on a note, and the others by a tap anywhere.
    Ref<Object> noteContinueButton, continueButton;
    /// By lesson; null where there is none.
    std::vector<Ref<TutorialAnime>> demonstrations;
    /// By lesson: the keys that play it and go on, which show only at a desk.
    std::vector<Ref<Object>> deskHints;
};

}  // namespace vf
