#pragma once

#include <string>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"
#include "platform/tween/tween.h"
#include "progress/wardrobe_screen/burn_plan.h"

namespace vf {

class Image;
class IncinerationButton;
class Label;
class OptionsManager;
class Outfit;
class ParticleSystem;
class StatPolygon;

/// Fills in an outfit's level, ignition tokens and EXP on the template wardrobe/exp.
void formatEXPBar(const Object& expBar, const Outfit& outfit);

/// The outfit is the player's, and the story lets that character wear it.
bool CanWear(std::string_view character, const Outfit& outfit);

/// The wardrobe screen. What the player changes here stays in the wardrobe's memory, and is saved when they leave or
/// quit.
class OutfitScene final : public Component {
public:
    static void Describe(Schema<OutfitScene>& s);

    /// A story battle returns to the story whatever is asked.
    void GoToNextScene(const std::string& sceneName);
    void bigTick();
    /// With `cooldown`, ticks in quick succession are thinned out.
    void smallTick(bool cooldown);

    // The outfit in use (main_view.cpp)

    void swapArt();
    void cycleCharacter();
    /// Cycles on to an outfit that the selection would offer.
    void cycleOutfit();
    /// These three are the developer's: they heed neither locks nor the story.
    void gainEXP();
    void gainEXPSmall();
    void resetAll();

    // Choosing another (selection_popup.cpp)

    void toggleSelectionPopup();
    void selectDisplayCharacter(std::string displayChar);
    void selectOutfit(int outfitID);

    // Stat points and perks (upgrade_popups.cpp). "DisableOnly" for a stat closes that popup.

    void toggleUpgradePopup();
    void toggleUpgradeConfirmPopup(std::string stat);
    void levelStat();
    void toggleUpgradePerkPopup(std::string stat);
    void perkHelpPopup(int textIndex);
    void hideHelpPopup();

    // What costs materials (cost_popups.cpp)

    void toggleRespecPopup();
    void respec();
    void toggleIgnitionPopup();
    void ignite();

    // The inventory and its incinerator (inventory_popup.cpp)

    void toggleInventoryPopup();
    void toggleIncinerator(bool newState);
    void burn(Ref<IncinerationButton> burnButton);
    void toggleBurnPopup();
    void burnButtonPressed(float change);
    void burnButtonReleased() { incinerator.counter.Release(); }
    void modifyBurnCount(float change);
    bool minBurnBounded() const { return Counter().Position() <= 0; }
    bool maxBurnBounded() const { return Counter().Position() >= Counter().Bound(); }
    void confirmBurn();
    void incinerate();

private:
    struct Sounds {
        AudioClip smallTickSFX, bigTickSFX, incinerateSFX, upgradeSFX, ignitionSFX;
    };
    struct MainView {
        Ref<Object> ranks, outfitEXPBar;
        Ref<StatPolygon> quadragon;
        Ref<Label> characterPWText, artistName;
        Ref<Label> outfitDesc, passiveHeader, passiveDesc, burstHeader, burstDesc;
        Ref<Object> upgradeButton, ignitionButton, artSwapButton, devButtons, newUpgradePop;
        Ref<Object> changeButton, nextCharacterButton, nextOutfitButton;
        Ref<ParticleSystem> ignitionParticles;
    };
    struct Selection {
        Ref<Object> charButtonsPane, zadaduButton, hitoriButton;
        Template outfitListingPrefab;
    };
    struct Incinerator {
        Template itemBoxPrefab;
        Ref<Label> currentAshText, addedAshText;
        Ref<ParticleSystem> spinFireParticles, buildupParticles, burstParticles;
        Ref<Image> flashScreen;

        bool lit = false;
        BurnPlan plan;
        Ref<IncinerationButton> burning;  ///< The box whose count is being chosen.
        BurnCounter counter;
        TweenHandle flash;
    };

    /// Before the widgets, which need the wardrobe loaded.
    int Order() const override { return -10; }
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationQuit() override;
    void FadeMusic();
    /// Opens or closes a popup, unless input is blocked. True when it has just opened.
    static bool Flip(Object& popup);

    void updateVisuals();
    void Grant(int exp, int materials);

    void ArrangeCharacterButtons();
    void updateSelectionPane();
    void AddListing(Object& content, int outfitID);

    void updateUpgradePopupVisuals();
    void CloseHelp();

    const BurnCounter& Counter() const { return incinerator.counter; }
    void formatInventoryPane();
    void ShowBurnCount();
    void StokeFire();
    void Flash();

    Sounds sounds;
    MainView view;
    Selection selection;
    Incinerator incinerator;
    Ref<Object> selectionPopup, upgradePopup, upgradeConfirmPopup, upgradePerkPopup, helpPopup;
    Ref<Object> respecPopup, ignitionPopup, inventoryPopup, burnPopup;
    Ref<Object> railroadOutfitPopup2, railroadCharPopup;
    Ref<OptionsManager> optionsManager;

    std::string displayedCharacter = "Grace";  ///< Whose outfits the selection lists.
    std::string selectedStat = "PW";           ///< What the confirmation would spend a point on.
    int curHelpID = -1;                        ///< The perk in the help bubble.
    int loadedCount = 0;                       ///< Of the wardrobe, when it was last shown.
    float lastTick = 0;
};

}  // namespace vf
