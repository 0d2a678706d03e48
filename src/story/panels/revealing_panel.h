#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/novel/script/script.h"
#include "platform/novel/ui/printer_panel.h"
#include "platform/render/sprite.h"
#include "platform/scene/event.h"

namespace vf {

class Group;
class Image;
class Label;
class WaitingForInputIndicator;

/// An author's name as rich text with a larger first letter.
std::string WithLargeInitial(std::string_view name);

/// What the game's two printer panels share: the author, the reveal glyph by glyph, and the sounds and commands that go
/// with it.
class RevealingPanel : public PrinterPanel {
public:
    struct CharsToSfx {
        static void Describe(Schema<CharsToSfx>& s);

        std::string Characters;
        AudioClip SfxName;  ///< Empty for silence.
    };

    struct CharsToCommand {
        static void Describe(Schema<CharsToCommand>& s);

        std::string Characters;
        std::string CommandText;  ///< One command line of a story script; the "@" is optional.
        std::optional<Statement> Command;
    };

    static void Describe(Schema<RevealingPanel>& s);

    void InitializeAsync() override;
    const std::string& PrintedText() const;
    void SetPrintedText(const std::string& text) override;
    /// As it is printed, with its tags.
    std::string AuthorNameText() const;
    void SetAuthorNameText(const std::string& name) override;
    void OnAuthorChanged(const std::string& authorId, const Speaker* authorMeta) override;
    std::string GetActiveAppearance() const;
    void SetActiveAppearance(std::string_view appearance) override;
    int GlyphCount() const override;
    float RevealProgress() const;
    void SetRevealProgress(float value) override;
    Routine RevealPrintedTextOverTimeAsync(float revealDelay, Hurry hurry) override;
    void SetWaitForInputIndicatorVisible(bool isVisible) override;

protected:
    virtual Ref<Label> ChooseText() = 0;
    /// `lastGlyph` is where the text ends, in the world.
    virtual void PlaceIndicator(Object& indicator, Vec2 lastGlyph) const = 0;

private:
    void OnWake() override;
    void HandleVisibilityChanged(bool nowVisible) override;
    void HandleAvatarChanged(const std::string& characterId, const Sprite& avatar);
    void ShowAvatar(const Sprite& avatar);
    void PlayRevealSfxForChar(char32_t character) const;
    Routine ExecuteCommandForCharAsync(char32_t character) const;
    Routine PlaceIndicatorOnNextFrame();

    /// All three are optional and show the name; only the first takes the author's colour.
    Ref<Label> authorNamePanel, authorNamePanel2, authorNamePanel3;
    Ref<Image> authorAvatarImage;
    Ref<WaitingForInputIndicator> inputIndicator;
    bool positionIndicatorOverText = true;
    /// The panel's looks, each named by its object.
    std::vector<Ref<Group>> appearances;
    AudioClip revealSfx;
    bool clipRevealSfx = true;
    /// In both lists the first entry that holds a character decides.
    std::vector<CharsToSfx> charsSfx;
    std::vector<CharsToCommand> charsCommands;
    Event<std::string> onAuthorChanged;

    Ref<Label> RevealableText;
    /// Empty and null for narration.
    std::string AuthorId;
    const Speaker* AuthorMeta = nullptr;
    Color defaultMessageColor, defaultNameColor;
    RoutineHandle placing;
};

}  // namespace vf
