#pragma once

#include "core/state/play_enums.h"
#include "platform/locale/localized_sprite.h"

namespace vf {

/// The one place on the field where digits and exclamations fade in and out. The newest replaces the one before.
class MessageSlot final : public Component {
public:
    static void Describe(Schema<MessageSlot>& s);

    /// Shows the digit for a beat, if there is such a digit.
    void ShowCountdown(int digit);
    void ShowVerseClear(Star star);
    void ShowDamage();

private:
    void Show(Sprite sprite, float seconds, Sprite backdrop = {});
    Routine Fade(float seconds, bool withBackdrop);

    Ref<SpriteRenderer> message, background;
    Frames countSprites;
    LocalizedSprite damageTakenSprite, clearSprite, silverSprite, goldSprite;
    Sprite silverBackground, goldBackground;
    RoutineHandle showing;
};

}  // namespace vf
