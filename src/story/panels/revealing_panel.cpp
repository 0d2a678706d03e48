/*
 * Prints a message glyph by glyph, together with the speaker's name, colours and avatar, sounds
 * and commands tied to characters, and an indicator for awaited input. `OnWake` has to come first:
 * it gets the label from the derived class's `ChooseText`, and the other methods use it unchecked.
 * `OnAuthorChanged` stores the speaker whose sound the reveal then plays. How far the reveal has
 * come is kept in the label's `visibleGlyphs`, which the progress property and the coroutine
 * share.
 */
#include "story/panels/revealing_panel.h"

#include <algorithm>

#include "platform/base/numbers.h"
#include "platform/base/strings.h"
#include "platform/novel/novel.h"
#include "platform/novel/novel_setup.h"
#include "platform/novel/script/script_player.h"
#include "platform/novel/stage/novel_audio.h"
#include "platform/novel/stage/novel_stage.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/text/rich_text.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"
#include "story/panels/waiting_for_input_indicator.h"

namespace vf {
namespace {

/// Null when no entry holds the character.
template <class Entry>
const Entry* EntryFor(const std::vector<Entry>& entries, char32_t character) {
    // The lists hold UTF-8 text, so the character is encoded and sought as a whole sequence, which
    // also covers those of several bytes.
    const std::string encoded = EncodeUtf8({&character, 1});
    const auto entry =
        std::ranges::find_if(entries, [&](const Entry& each) { return Contains(each.Characters, encoded); });
    // The pointer leads into the vector, so it holds only while the vector is not changed. If
    // several entries list the character, the first wins.
    return entry == entries.end() ? nullptr : &*entry;
}

}  // namespace

// Sets the first character at size 60 and the rest at 48: "Ada" becomes a large "A" and a smaller
// "da". Decoding first keeps a multi-byte initial in one piece, and escaping keeps a "<" in a name
// from being read as a tag. A name of one character, or none, gets no size tags.
std::string WithLargeInitial(std::string_view name) {
    const std::u32string characters = DecodeUtf8(name);
    if (characters.size() < 2) return EscapeRichText(name);
    return R"(<size="60"><cspace="-5">)" + EscapeRichText(EncodeUtf8(characters.substr(0, 1))) + R"(<size="48">)" +
           EscapeRichText(EncodeUtf8(characters.substr(1)));
}

void RevealingPanel::CharsToSfx::Describe(Schema<CharsToSfx>& s) {
    s.Field("Characters", &CharsToSfx::Characters);
    s.Field("SfxName", &CharsToSfx::SfxName);
}

void RevealingPanel::CharsToCommand::Describe(Schema<CharsToCommand>& s) {
    s.Field("Characters", &CharsToCommand::Characters);
    s.Field("CommandText", &CharsToCommand::CommandText);
}

void RevealingPanel::Describe(Schema<RevealingPanel>& s) {
    s.Base<NovelUI>();
    s.Field("authorNamePanel", &RevealingPanel::authorNamePanel);
    s.Field("authorNamePanel2", &RevealingPanel::authorNamePanel2);
    s.Field("authorNamePanel3", &RevealingPanel::authorNamePanel3);
    s.Field("authorAvatarImage", &RevealingPanel::authorAvatarImage);
    s.Field("inputIndicator", &RevealingPanel::inputIndicator);
    s.Field("positionIndicatorOverText", &RevealingPanel::positionIndicatorOverText);
    s.Field("appearances", &RevealingPanel::appearances);
    s.Field("revealSfx", &RevealingPanel::revealSfx);
    s.Field("clipRevealSfx", &RevealingPanel::clipRevealSfx);
    s.Field("charsSfx", &RevealingPanel::charsSfx);
    s.Field("charsCommands", &RevealingPanel::charsCommands);
    s.Field("onAuthorChanged", &RevealingPanel::onAuthorChanged);
    s.Field("AuthorId", &RevealingPanel::AuthorId);
    s.Property("PrintedText", &RevealingPanel::PrintedText, &RevealingPanel::SetPrintedText);
    s.Property("AuthorNameText", &RevealingPanel::AuthorNameText, &RevealingPanel::SetAuthorNameText);
    s.Property("RevealProgress", &RevealingPanel::RevealProgress, &RevealingPanel::SetRevealProgress);
    s.Property("Appearance", &RevealingPanel::GetActiveAppearance, &RevealingPanel::SetActiveAppearance);
    s.Operation("SetAuthorNameText", &RevealingPanel::SetAuthorNameText);
    s.Operation("GetActiveAppearance", &RevealingPanel::GetActiveAppearance);
    s.Operation("SetActiveAppearance", &RevealingPanel::SetActiveAppearance);
    s.Operation("SetRevealProgress", &RevealingPanel::SetRevealProgress);
    s.Operation("SetWaitForInputIndicatorVisible", &RevealingPanel::SetWaitForInputIndicatorVisible);
}

void RevealingPanel::OnWake() {
    NovelUI::OnWake();
    RevealableText = ChooseText();
    RevealableText->Owner().SetActive(true);
    RevealableText->rich = false;
    // The default colours are taken before `OnAuthorChanged` can overwrite them; it returns to
    // them for an author without metadata.
    defaultMessageColor = RevealableText->color;
    if (authorNamePanel) defaultNameColor = authorNamePanel->color;
    SetAuthorNameText("");
}

void RevealingPanel::InitializeAsync() {
    // Commands are parsed once here, not at each glyph. An entry with empty text gets no command,
    // and `ExecuteCommandForCharAsync` passes over it.
    for (CharsToCommand& entry : charsCommands)
        if (!entry.CommandText.empty()) entry.Command = Script::ParseCommand(entry.CommandText, Owner().name);
    Novel::Stage().onAvatarChanged.Listen(
        this, [this](const std::string& id, const Sprite& avatar) { HandleAvatarChanged(id, avatar); });
}

void RevealingPanel::HandleVisibilityChanged(bool nowVisible) {
    if (!nowVisible) ShowAvatar({});
}

void RevealingPanel::HandleAvatarChanged(const std::string& characterId, const Sprite& avatar) {
    // Changes to other characters' avatars are ignored; `OnAuthorChanged` asks the stage for the
    // current one when the author changes.
    if (characterId == AuthorId) ShowAvatar(avatar);
}

void RevealingPanel::ShowAvatar(const Sprite& avatar) {
    if (!authorAvatarImage) return;
    authorAvatarImage->sprite = avatar;
    // The image is switched off along with an empty sprite, since an enabled image without one
    // could still draw a blank box.
    authorAvatarImage->SetEnabled(static_cast<bool>(avatar));
}

// Keeps the pointer to the metadata, not a copy, so the speaker must stay alive until the next
// change of author. Listeners are called last and find the new id, colours and avatar in place.
void RevealingPanel::OnAuthorChanged(const std::string& authorId, const Speaker* authorMeta) {
    AuthorId = authorId;
    AuthorMeta = authorMeta;
    RevealableText->color = authorMeta ? authorMeta->MessageColor() : defaultMessageColor;
    if (authorNamePanel) authorNamePanel->color = authorMeta ? authorMeta->color : defaultNameColor;
    ShowAvatar(Novel::Stage().AvatarOf(authorId));
    onAuthorChanged(authorId);
}

std::string RevealingPanel::AuthorNameText() const { return authorNamePanel ? authorNamePanel->Text() : ""; }

void RevealingPanel::SetAuthorNameText(const std::string& name) {
    for (const Ref<Label>& label : {authorNamePanel, authorNamePanel2, authorNamePanel3}) {
        if (!label) continue;
        // A name of nothing but white space hides the label, just as an empty one does.
        label->Owner().SetActive(!Trim(name).empty());
        label->SetText(WithLargeInitial(name));
    }
}

std::string RevealingPanel::GetActiveAppearance() const {
    // The exact comparison suits `SetActiveAppearance`, which writes just 1 or 0. A look at 0.5
    // does not count as active, and if none is at 1 the default name is given.
    for (const Ref<Group>& look : appearances)
        if (look->alpha == 1) return look->Owner().name;
    return std::string(DefaultAppearanceName);
}

void RevealingPanel::SetActiveAppearance(std::string_view appearance) {
    const auto isWanted = [&](const Ref<Group>& look) { return look->Owner().name == appearance; };
    // Without this check, an unknown name would set every look to 0 and make them all vanish.
    if (std::ranges::none_of(appearances, isWanted)) return;
    for (const Ref<Group>& look : appearances) look->alpha = isWanted(look) ? 1 : 0;
}

const std::string& RevealingPanel::PrintedText() const { return RevealableText->Text(); }

void RevealingPanel::SetPrintedText(const std::string& text) { RevealableText->SetText(text); }

int RevealingPanel::GlyphCount() const { return RevealableText->GlyphCount(); }

float RevealingPanel::RevealProgress() const {
    const int shown = RevealableText->visibleGlyphs;
    // Empty text counts as fully revealed (0 >= 0), which avoids a division by zero and lets the
    // reveal loop end at once. With 5 of 20 glyphs shown the result is 0.25.
    return shown >= GlyphCount() ? 1 : static_cast<float>(shown) / static_cast<float>(GlyphCount());
}

void RevealingPanel::SetRevealProgress(float value) {
    // Rounds to whole glyphs: 0.3 of 12 is 3.6, so 4 are shown.
    RevealableText->visibleGlyphs = RoundToInt(value * static_cast<float>(GlyphCount()));
}

Routine RevealingPanel::RevealPrintedTextOverTimeAsync(float revealDelay, Hurry hurry) {
    SetWaitForInputIndicatorVisible(false);
    // This also keeps a zero delay away from the division below.
    if (revealDelay <= 0) co_return SetRevealProgress(1);

    // A step reveals a glyph for each whole delay since the last step, so slow frames do not hold the text back.
    for (double lastRevealTime = Time::PreciseNow(); RevealProgress() < 1;) {
        co_await NextFrame();
        const int remaining = GlyphCount() - RevealableText->visibleGlyphs;
        // With a delay of 0.02 and 0.05 seconds gone, 2 glyphs are due. `hurry` is asked again on
        // each frame, so it can finish a reveal that is already under way.
        const int due = hurry() ? remaining : FloorToInt((Time::PreciseNow() - lastRevealTime) / revealDelay);
        // `lastRevealTime` stays put here, so short frames add up: with a delay of 0.03 and frames
        // of 0.016, the second frame reveals a glyph.
        if (due < 1) continue;
        RevealableText->visibleGlyphs += std::min(due, remaining);

        // A step of several glyphs plays the sound and runs the command of its last one.
        const char32_t character = RevealableText->LastRevealed()->character;
        PlayRevealSfxForChar(character);
        co_await ExecuteCommandForCharAsync(character);
        // The clock is read again after the command, so the time it took does not release a burst
        // of glyphs.
        lastRevealTime = Time::PreciseNow();
    }
    if (Novel::Player().IsWaitingForInput()) SetWaitForInputIndicatorVisible(true);
}

void RevealingPanel::PlayRevealSfxForChar(char32_t character) const {
    // An entry for the character comes before the speaker's sound, and that before the panel's
    // own. An entry without a sound name therefore makes its character silent.
    if (const CharsToSfx* entry = EntryFor(charsSfx, character)) {
        if (entry->SfxName) Novel::Audio().PlayEffect(entry->SfxName, true);
    } else if (AuthorMeta && AuthorMeta->sound) {
        Novel::Audio().PlayVoice(AuthorMeta->sound, AuthorMeta->clipSound);
    } else if (revealSfx) {
        Novel::Audio().PlayEffect(revealSfx, clipRevealSfx);
    }
}

Routine RevealingPanel::ExecuteCommandForCharAsync(char32_t character) const {
    const CharsToCommand* entry = EntryFor(charsCommands, character);
    // Awaiting the command holds the reveal until it is done.
    if (entry && entry->Command) co_await Novel::Player().Execute(*entry->Command, Owner().name);
}

void RevealingPanel::SetWaitForInputIndicatorVisible(bool isVisible) {
    if (!isVisible) return inputIndicator->Hide();
    inputIndicator->Show();
    // The placement runs as a routine of its own, so the caller need not wait for the next frame.
    if (positionIndicatorOverText) placing = Restart(placing, PlaceIndicatorOnNextFrame());
}

Routine RevealingPanel::PlaceIndicatorOnNextFrame() {
    // A frame later; a tap meanwhile may have hidden it again, and then it stays where it was.
    co_await NextFrame();
    const auto glyph = RevealableText->LastRevealed();
    // Text with no glyph revealed gives no position, and the indicator is not moved. The glyph's
    // position is relative to the label, so it is converted to world space for `PlaceIndicator`.
    if (inputIndicator->IsVisible() && glyph)
        PlaceIndicator(inputIndicator->Owner(), RevealableText->Owner().ToWorld() * glyph->position);
}

}  // namespace vf
