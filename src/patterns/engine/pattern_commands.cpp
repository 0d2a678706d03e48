/*
 * Turns script commands into DanmakuEvent records at the end of `danmakuEvents`; nothing is
 * launched here. Event types share fields, so a fade ratio or scroll speed travels in `width`, and
 * a text, a sprite index or a laser's name in `name`. Laser commands go through AddLaser, which
 * fills what all beams share and returns the stored event, so that the caller can still set its
 * length or turn it into an aimed one. The commands that later switch or change a laser refer to
 * it by name.
 */
#include "patterns/engine/pattern_commands.h"

#include <utility>

#include "progress/save/save_manager.h"

namespace vf {
namespace {

/// A short laser's beam is this many times narrower than a long one's at the same scale.
constexpr float kShortLaserWidening = 3.75f;
/// In beats. It puts the switch after a laser that is placed on the same beat.
constexpr float kLaserOnDelay = 0.001f;

// Changes an event that is already in the list. The angle that AddLaser stored stays and goes
// along with the target.
void Aim(DanmakuEvent& laser, Ref<Object> target) {
    laser.type = EventType::AimedLaser;
    laser.targetActor = target;
}

}  // namespace

// The reference points into the vector, and a later append may move its elements. Callers
// therefore finish the event in the same statement and do not keep the reference.
DanmakuEvent& PatternCommands::Add(DanmakuEvent event) { return danmakuEvents.emplace_back(std::move(event)); }

// Callers give either an origin object and an empty offset, or a position and an empty origin.
// `distance` and `targetActor` keep their defaults until the short and aimed commands set them.
DanmakuEvent& PatternCommands::AddLaser(float beat, Actor source, Vec2 offset, float angle, float width,
                                        bool shieldable, const std::string& name) {
    return Add({.fBeat = beat,
                .type = EventType::Laser,
                .originActor = source,
                .angle = angle,
                .offset = offset,
                .width = width,
                .name = name,
                .shieldable = shieldable});
}

// Names the bullets by `tag` alone: no origin or target goes into the event.
void PatternCommands::scr_bulletmod(float beat, float angle, float speed, Type tag, bool alwaysOn) {
    Add({.fBeat = beat,
         .type = EventType::BulletMod,
         .persist = true,
         .angle = angle,
         .speed = speed,
         .alwaysOn = alwaysOn,
         .tag = tag});
}

void PatternCommands::scr_bulletmod_angle(float beat, Actor source, float angle, float r, float time, Type tag) {
    Add({.fBeat = beat,
         .type = EventType::BulletModAngle,
         .persist = true,
         .originActor = source,
         .angle = angle,
         .r = r,
         .tag = tag,
         .time = time});
}

void PatternCommands::scr_bulletmod_homing(float beat, Actor target, float angle, float speed, Type tag) {
    Add({.fBeat = beat,
         .type = EventType::BulletModHoming,
         .persist = true,
         .targetActor = target,
         .angle = angle,
         .speed = speed,
         .tag = tag});
}

// The pair travels in `offset`, the field that spawns, notes and lasers use for their place.
void PatternCommands::scr_movexy_gameobject(float beat, float x, float y, float angle, float speed, Type tag) {
    Add({.fBeat = beat,
         .type = EventType::MoveXY,
         .persist = true,
         .angle = angle,
         .offset = {x, y},
         .speed = speed,
         .tag = tag});
}

void PatternCommands::scr_destroy(float beat, Source tag) {
    // Both halves of the Source are copied. One built from an object leaves `tag` null, and one
    // built from a bullet type leaves `gameObjectTag` null.
    Add({.fBeat = beat, .type = EventType::Destroy, .persist = true, .tag = tag.type, .gameObjectTag = tag.actor});
}

// The tag should be a marker template: PatternPools::SpawnObject finds the pool by it, and gives
// null and a warning for an object that has none.
void PatternCommands::scr_spawn(float beat, Actor source, float x, float y, Actor gameObjectTag) {
    Add({.fBeat = beat,
         .type = EventType::Spawn,
         .originActor = source,
         .offset = {x, y},
         .gameObjectTag = gameObjectTag});
}

// The place comes from `targetActor` here and `offset` keeps its default; the overload below does
// the reverse.
void PatternCommands::scr_set_position(float beat, Actor source, Actor target) {
    Add({.fBeat = beat, .type = EventType::SetPosition, .persist = true, .originActor = source, .targetActor = target});
}

void PatternCommands::scr_set_position(float beat, Actor source, float x, float y) {
    Add({.fBeat = beat, .type = EventType::SetPosition, .persist = true, .originActor = source, .offset = {x, y}});
}

void PatternCommands::scr_dashnote(float beat, float beatOffset) {
    scr_dashnote(beat, DASH_NOTE_ORIGIN.x, DASH_NOTE_ORIGIN.y, beatOffset);
}

void PatternCommands::scr_dashnote(float beat, float x, float y, float beatOffset) {
    // `beat` is the note's own beat, but the event is dated earlier so that the note can show in
    // advance. Beat 16 with an offset of 4 gives `fBeat` 12 and keeps `beatOffset` 4, from which
    // 16 can be had again. Nothing is clamped: beat 2 with the same offset gives -2.
    Add({.fBeat = beat - beatOffset, .type = EventType::DashNote, .offset = {x, y}, .beatOffset = beatOffset});
}

// Dated early in the same way as a dash note. The angle serves both the note and the turn of its
// picture in PatternPools::SpawnSlashNote.
void PatternCommands::scr_slashnote(float beat, float x, float y, float angle, float beatOffset) {
    Add({.fBeat = beat - beatOffset,
         .type = EventType::SlashNote,
         .persist = true,
         .angle = angle,
         .offset = {x, y},
         .beatOffset = beatOffset});
}

void PatternCommands::scr_fake_slashnote(float beat, float x, float y, float angle, float beatOffset) {
    scr_slashnote(beat, x, y, angle, beatOffset);
    // The last event is the note just added, because scr_slashnote appends exactly one. Another
    // append in between would mark the wrong event.
    danmakuEvents.back().fake = true;
}

void PatternCommands::scr_laser(float beat, Actor source, float angle, float width, bool shieldable,
                                const std::string& name) {
    AddLaser(beat, source, {}, angle, width, shieldable, name);
}

void PatternCommands::scr_laser(float beat, float x, float y, float angle, float width, bool shieldable,
                                const std::string& name) {
    // With no origin object, PatternPools::GetLaserReferences gives an empty list, so the place
    // has to come from the offset.
    AddLaser(beat, {}, {x, y}, angle, width, shieldable, name);
}

void PatternCommands::scr_shortlaser(float beat, Actor source, float angle, float width, float length, bool shieldable,
                                     const std::string& name) {
    // The factor makes up for the narrower beam: a width of 2 is stored as 7.5. The length goes
    // into `distance`, which an ordinary laser leaves alone.
    AddLaser(beat, source, {}, angle, width * kShortLaserWidening, shieldable, name).distance = length;
}

void PatternCommands::scr_shortlaser(float beat, float x, float y, float angle, float width, float length,
                                     bool shieldable, const std::string& name) {
    AddLaser(beat, {}, {x, y}, angle, width * kShortLaserWidening, shieldable, name).distance = length;
}

void PatternCommands::scr_aimedlaser(float beat, Actor source, Actor target, float angle, float width, bool shieldable,
                                     const std::string& name) {
    // The laser is appended as an ordinary one and then changed in place. Its width is stored as
    // given, without the factor for short lasers.
    Aim(AddLaser(beat, source, {}, angle, width, shieldable, name), target);
}

void PatternCommands::scr_aimedlaser(float beat, float x, float y, Actor target, float angle, float width,
                                     bool shieldable, const std::string& name) {
    Aim(AddLaser(beat, {}, {x, y}, angle, width, shieldable, name), target);
}

void PatternCommands::scr_laseron(float beat, const std::string& name, float activationTime) {
    // `angle` holds the activation time in beats here, not a direction. A laser on beat 8 has its
    // switch dated 8.001, so ordering by beat cannot put the switch first.
    Add({.fBeat = beat + kLaserOnDelay, .type = EventType::LaserOn, .angle = activationTime, .name = name});
}

void PatternCommands::scr_laseroff(float beat, bool inactive, const std::string& name) {
    // No delay is added, so an off and an on command given for the same beat are ordered off
    // first.
    Add({.fBeat = beat, .type = EventType::LaserOff, .persist = true, .name = name, .inactive = inactive});
}

void PatternCommands::scr_lasermod(float beat, float angleMod, const std::string& name) {
    // An empty target and a time of 0 make this the plain form of the targeted command.
    scr_lasermod_target(beat, {}, angleMod, 0, name);
}

void PatternCommands::scr_lasermod_target(float beat, Actor target, float angleMod, float time,
                                          const std::string& name) {
    Add({.fBeat = beat,
         .type = EventType::LaserMod,
         .persist = true,
         .targetActor = target,
         .name = name,
         .angleMod = angleMod,
         .time = time});
}

void PatternCommands::scr_set_fade(float beat, float ratio) {
    Add({.fBeat = beat, .type = EventType::SetFade, .persist = true, .width = ratio});
}

void PatternCommands::scr_set_bulletfade(float beat, float ratio, Type tag) {
    Add({.fBeat = beat, .type = EventType::SetBulletFade, .persist = true, .tag = tag, .width = ratio});
}

// The event differs from that of scr_set_bulletfade only in its null type.
void PatternCommands::scr_set_bulletfade_GO(float beat, float ratio) { scr_set_bulletfade(beat, ratio, nullptr); }

void PatternCommands::scr_set_activefade(float beat, float ratio, Type tag) {
    Add({.fBeat = beat, .type = EventType::SetActiveFade, .persist = true, .tag = tag, .width = ratio});
}

void PatternCommands::scr_set_sprite(float beat, int index) {
    // The index is stored as decimal text, 3 as "3", so whoever launches the event has to turn it
    // back into a number.
    Add({.fBeat = beat, .type = EventType::SetSprite, .name = std::to_string(index)});
}

void PatternCommands::scr_play_animation(float beat, const std::string& animationID) {
    Add({.fBeat = beat, .type = EventType::PlayAnimation, .name = animationID});
}

void PatternCommands::scr_set_scroll(float beat, float speed, bool absolute) {
    // `absolute` travels in `alwaysOn` and the speed in `width`; the event's own `speed` is not
    // set.
    Add({.fBeat = beat, .type = EventType::SetScroll, .persist = true, .alwaysOn = absolute, .width = speed});
}

void PatternCommands::scr_set_transparency(float beat, float ratio) {
    Add({.fBeat = beat, .type = EventType::SetTransparency, .persist = true, .width = ratio});
}

void PatternCommands::scr_spellcard(float beat, const std::string& text) {
    Add({.fBeat = beat, .type = EventType::Spellcard, .name = text});
}

void PatternCommands::scr_spellcard_fade(float beat) {
    // It shares its event type with scr_spellcard. `shieldable` is what marks the fade, and no
    // text is given.
    Add({.fBeat = beat, .type = EventType::Spellcard, .shieldable = true});
}

void PatternCommands::scr_end_song(float beat) { Add({.fBeat = beat, .type = EventType::EndSong, .persist = true}); }

void PatternCommands::scr_trace(float beat, const std::string& text) {
    Add({.fBeat = beat, .type = EventType::Trace, .name = text});
}

void PatternCommands::scr_screenshot(float beat) { Add({.fBeat = beat, .type = EventType::Screenshot}); }

// Answers at once while the script runs, instead of on a beat, and appends nothing.
std::string PatternCommands::scr_current_locale() { return SaveManager::save.Locale; }

}  // namespace vf
