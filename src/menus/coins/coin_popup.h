#pragma once

#include <string_view>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace vf {

/// How the coming play is paid for. `Coinz` are bronze first, then silver; a `Gold` coin buys a drop boost.
enum class Payment { None, Coinz, Gold, Free };

/// The popup in which the player chooses between coinz and a gold coin. Its boxes are "LowCheck" and "HighCheck".
class CoinPopup final : public Component {
public:
    static void Describe(Schema<CoinPopup>& s);

    bool IsOpen() const { return Owner().IsActive(); }
    /// The result is the choice that it opens with: coinz if there are any. A screen whose song cannot be bought just
    /// now passes false, and gets a play button that does not react.
    Payment Open(bool canPlay = true);
    void Close() { Owner().SetActive(false); }

    /// Unchecks the other box; the result is what this one stands for.
    Payment Check(std::string_view boxName);
    void Uncheck(std::string_view boxName) { Mark(boxName, false); }
    /// Shows what is held now, and what is left after paying so.
    void ShowCounts(Payment choice);
    /// Takes account of coinz that have come in while it is open.
    void Refresh();

private:
    void Mark(std::string_view boxName, bool on);
    void MakeRoomForLanguage();

    Ref<Object> pane;
    Sprite bronzeCoinzSprite, silverCoinzSprite, checkboxOff, checkboxOn;
    Payment shownChoice = Payment::None;
};

}  // namespace vf
