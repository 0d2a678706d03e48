/*
 * Declares the commands with which a script fills `danmakuEvents`, their argument types and their
 * default timings. A command names a beat, mostly with an object, a position or a bullet type, and
 * stores them for a later launch, so the order of the calls need not be the order of the beats.
 * Most parameters are plain floats in a row, which lets swapped arguments compile; the order in
 * each signature matters. The private helpers build the shots and lasers that many commands have
 * in common.
 */
#pragma once

#include <string>
#include <vector>

#include "patterns/danmaku_event.h"

namespace vf {

/// The commands that build a boss's attack (docs/patterns.md). Each appends one event and checks nothing: what is
/// missing from an event is dealt with when it is launched.
class PatternCommands {
public:
    using Actor = Ref<Object>;
    using Type = const BulletKind*;

    /// Either an object or a type of bulk bullet; or neither.
    struct Source {
        // Leaves both members empty, which is the "neither" case.
        Source() = default;
        // This constructor and the next are not explicit, so a command that takes a Source can be
        // called with an object or a type directly. Each leaves the other member null, so the two
        // are not set together unless someone assigns them afterwards.
        Source(Actor actor) : actor(actor) {}
        Source(Type type) : type(type) {}

        Actor actor;
        Type type = nullptr;
    };

    /// The beats for which a note shows before its own, unless its command says otherwise.
    static constexpr float DASH_BEAT_OFFSET = 4, SLASH_BEAT_OFFSET = 4;
    // Used by the scr_dashnote overload that takes no position.
    static constexpr Vec2 DASH_NOTE_ORIGIN{0, 4};
    /// The beats that a beam takes to narrow, and to widen unless its command says otherwise.
    static constexpr float kLaserSwitchBeats = 0.4f;

    // Shots (shot_commands.cpp). With `speedMod`, `speed` is the number of beats to the target.

    void scr_aimed(float beat, Source source, Actor target, float angle, float speed, Type tag, bool speedMod = false);
    // The origin can only be an object here, not a bullet type. `speedMod` has no default, so each
    // call has to say whether `speed` is a speed or a number of beats.
    void scr_aimedfromxy(float beat, Actor source, Actor target, float x, float y, float angle, float speed, Type tag,
                         bool speedMod);
    // An object as `tag` can be a pool's template or a single bullet. PatternPools::SpawnBullet
    // tells them apart by looking the object up among its templates.
    void scr_aimed_gameobject(float beat, Source source, Actor target, float angle, float speed, Actor tag,
                              bool speedMod);
    void scr_aimed_inactive(float beat, Actor source, Actor target, float angle, float speed, Actor tag, bool speedMod);
    void scr_aimedfromxy_gameobject(float beat, Actor source, Actor target, float x, float y, float angle, float speed,
                                    Actor tag, bool speedMod);
    void scr_aimedfromrelativexy_gameobject(float beat, Actor source, Actor target, float x, float y, float angle,
                                            float speed, Actor tag, bool speedMod);
    void scr_aimedfromrelativexy_inactive(float beat, Actor source, Actor target, float x, float y, float angle,
                                          float speed, Actor tag, bool speedMod);
    void scr_aimedfromrelativex_gameobject(float beat, Actor source, Actor target, float x, float y, float angle,
                                           float speed, Actor tag, bool speedMod);
    void scr_aimedfromrelativey_gameobject(float beat, Actor source, Actor target, float x, float y, float angle,
                                           float speed, Actor tag, bool speedMod);
    // A position stands where scr_aimed has its angle, and there is no angle at all. Changing a
    // call from one to the other means changing the arguments too.
    void scr_aimedxy(float beat, Source source, Actor target, float x, float y, float speed, Type tag,
                     bool speedMod = false);
    void scr_aimedxy_gameobject(float beat, Source source, Actor target, float x, float y, float speed, Actor tag,
                                bool speedMod);

    // Takes no target, unlike the aimed commands above.
    void scr_shot(float beat, Source source, float angle, float speed, Type tag, bool speedMod = false);
    void scr_shotfromxy(float beat, Actor source, float x, float y, float angle, float speed, Type tag, bool speedMod);
    void scr_shot_gameobject(float beat, Source source, float angle, float speed, Actor tag, bool speedMod);
    void scr_shotfromxy_gameobject(float beat, Actor source, float x, float y, float angle, float speed, Actor tag,
                                   bool speedMod);
    void scr_shotfromxy_note(float beat, Actor source, float x, float y, float angle, float speed, Actor tag,
                             bool speedMod);
    void scr_shotfromxy_inactive(float beat, Actor source, float x, float y, float angle, float speed, Actor tag,
                                 bool speedMod);

    // The floats run in the order of scr_shotfromxy, but the origin may also be a bullet type, and
    // `speedMod` may be left out.
    void scr_shotxy(float beat, Source source, float x, float y, float angle, float speed, Type tag,
                    bool speedMod = false);
    void scr_shotxy_gameobject(float beat, Source source, float x, float y, float angle, float speed, Actor tag,
                               bool speedMod);
    void scr_shotxy_gameobject_lock(float beat, Source source, float x, float y, float angle, float speed, Actor tag,
                                    bool speedMod);
    void scr_shotxy_inactive_lock(float beat, Actor source, float x, float y, float angle, float speed, Actor tag,
                                  bool speedMod);

    // Has the same parameters as scr_shot, so the compiler does not notice when one is written for
    // the other.
    void scr_direct(float beat, Source source, float angle, float speed, Type tag, bool speedMod = false);
    void scr_direct_gameobject(float beat, Source source, float angle, float speed, Actor tag, bool speedMod);

    // What is already in play

    void scr_bulletmod(float beat, float angle, float speed, Type tag, bool alwaysOn = false);
    // `angle`, `r` and `time` are neighbouring floats; swapped ones compile and land in the wrong
    // fields of the event.
    void scr_bulletmod_angle(float beat, Actor source, float angle, float r, float time, Type tag);
    void scr_bulletmod_homing(float beat, Actor target, float angle, float speed, Type tag);
    void scr_movexy_gameobject(float beat, float x, float y, float angle, float speed, Type tag);
    /// Takes a bullet type or a marker template.
    void scr_destroy(float beat, Source tag);
    void scr_spawn(float beat, Actor source, float x, float y, Actor gameObjectTag);
    // The overloads differ in how the place is given: by another object, or by coordinates.
    void scr_set_position(float beat, Actor source, Actor target);
    void scr_set_position(float beat, Actor source, float x, float y);

    // Notes

    void scr_dashnote(float beat, float beatOffset = DASH_BEAT_OFFSET);
    // The number of arguments picks the overload. scr_dashnote(8, 2) reads the 2 as the offset and
    // dates the event on beat 6, while scr_dashnote(8, 2, 3) puts the note at (2, 3) and dates it
    // on beat 4, by the default offset.
    void scr_dashnote(float beat, float x, float y, float beatOffset = DASH_BEAT_OFFSET);
    void scr_slashnote(float beat, float x, float y, float angle, float beatOffset = SLASH_BEAT_OFFSET);
    // The offset has to be given here, although a real slash note has a default.
    void scr_fake_slashnote(float beat, float x, float y, float angle, float beatOffset);

    // Lasers

    void scr_laser(float beat, Actor source, float angle, float width, bool shieldable, const std::string& name);
    void scr_laser(float beat, float x, float y, float angle, float width, bool shieldable, const std::string& name);
    // `length` follows `width`, and only the width is scaled before it is stored.
    void scr_shortlaser(float beat, Actor source, float angle, float width, float length, bool shieldable,
                        const std::string& name);
    void scr_shortlaser(float beat, float x, float y, float angle, float width, float length, bool shieldable,
                        const std::string& name);
    void scr_aimedlaser(float beat, Actor source, Actor target, float angle, float width, bool shieldable,
                        const std::string& name);
    void scr_aimedlaser(float beat, float x, float y, Actor target, float angle, float width, bool shieldable,
                        const std::string& name);
    // The name comes before the time, so that the time can be left out. It is then 0.4 beats.
    void scr_laseron(float beat, const std::string& name, float activationTime = kLaserSwitchBeats);
    // The flag comes before the name, unlike in scr_laseron.
    void scr_laseroff(float beat, bool inactive, const std::string& name);
    void scr_lasermod(float beat, float angleMod, const std::string& name);
    // scr_lasermod is this command with no target and a time of 0.
    void scr_lasermod_target(float beat, Actor target, float angleMod, float time, const std::string& name);

    // The boss's looks, the screen and the song

    void scr_set_fade(float beat, float ratio);
    void scr_set_bulletfade(float beat, float ratio, Type tag);
    // Stands for scr_set_bulletfade with a null type.
    void scr_set_bulletfade_GO(float beat, float ratio);
    void scr_set_activefade(float beat, float ratio, Type tag);
    void scr_set_sprite(float beat, int index);
    void scr_play_animation(float beat, const std::string& animationID);
    void scr_set_scroll(float beat, float speed, bool absolute);
    void scr_set_transparency(float beat, float ratio);
    void scr_spellcard(float beat, const std::string& text);
    // Gives the same event type as scr_spellcard, so code that handles spellcards has to check the
    // `shieldable` flag.
    void scr_spellcard_fade(float beat);
    void scr_end_song(float beat);
    void scr_trace(float beat, const std::string& text);
    void scr_screenshot(float beat);

    // Static, because it needs no event list: the script has the answer before it adds its next
    // command.
    static std::string scr_current_locale();

    /// In beat order once the boss has started, but for what a script appends later.
    std::vector<DanmakuEvent> danmakuEvents;

private:
    /// These return the new event, for the command to complete.
    DanmakuEvent& Add(DanmakuEvent event);
    // Both the origin and the bullet are a Source, so one helper can take objects and bullet types
    // at either end.
    DanmakuEvent& AddShot(EventType kind, float beat, Source source, Actor target, Vec2 offset, float angle,
                          float speed, Source tag, bool speedMod);
    // Stores an ordinary laser; the caller sets a length or a target on the result.
    DanmakuEvent& AddLaser(float beat, Actor source, Vec2 offset, float angle, float width, bool shieldable,
                           const std::string& name);
};

}  // namespace vf
