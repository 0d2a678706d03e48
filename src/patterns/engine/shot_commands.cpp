/*
 * Turns each shot command of a pattern into one DanmakuEvent, queued through AddShot and not fired
 * here. The commands differ in the event type, in whether the bullet is given as a Type or an
 * Actor, in the offset, and in the mode some of them write to rand afterwards. Beats may come in
 * any order, since SortDanmakuEvents sorts the list later.
 */
#include "patterns/engine/pattern_commands.h"

namespace vf {

// Source carries both an actor and a type, and serves for the origin as well as the bullet. A
// command can therefore pass a Type or an Actor as tag, and the two parts land in tag and
// gameObjectTag. The reference returned lets a caller set rand on the event just added; the
// callers here do so at once and do not keep it.
DanmakuEvent& PatternCommands::AddShot(EventType kind, float beat, Source source, Actor target, Vec2 offset,
                                       float angle, float speed, Source tag, bool speedMod) {
    // Designated initializers must follow the order in which DanmakuEvent declares its fields,
    // which is why angle comes before offset. Fields not named here, rand among them, keep their
    // defaults.
    return Add({.fBeat = beat,
                .type = kind,
                .originActor = source.actor,
                .originDanmaku = source.type,
                .targetActor = target,
                .angle = angle,
                .offset = offset,
                .speed = speed,
                .tag = tag.type,
                .gameObjectTag = tag.actor,
                .spdBossToPlr = speedMod});
}

// The empty braces stand for the offset, which this command does not take.
void PatternCommands::scr_aimed(float beat, Source source, Actor target, float angle, float speed, Type tag,
                                bool speedMod) {
    AddShot(EventType::Aimed, beat, source, target, {}, angle, speed, tag, speedMod);
}

// Here x and y go into offset while rand keeps its default, which is what separates this from the
// relative commands below.
void PatternCommands::scr_aimedfromxy(float beat, Actor source, Actor target, float x, float y, float angle,
                                      float speed, Type tag, bool speedMod) {
    AddShot(EventType::Aimed, beat, source, target, {x, y}, angle, speed, tag, speedMod);
}

void PatternCommands::scr_aimed_gameobject(float beat, Source source, Actor target, float angle, float speed, Actor tag,
                                           bool speedMod) {
    AddShot(EventType::Aimed, beat, source, target, {}, angle, speed, tag, speedMod);
}

// The same event as scr_aimed_gameobject, except that rand marks it as faded.
void PatternCommands::scr_aimed_inactive(float beat, Actor source, Actor target, float angle, float speed, Actor tag,
                                         bool speedMod) {
    AddShot(EventType::Aimed, beat, source, target, {}, angle, speed, tag, speedMod).rand = DanmakuEvent::kFaded;
}

void PatternCommands::scr_aimedfromxy_gameobject(float beat, Actor source, Actor target, float x, float y, float angle,
                                                 float speed, Actor tag, bool speedMod) {
    AddShot(EventType::Aimed, beat, source, target, {x, y}, angle, speed, tag, speedMod);
}

// Stores the same offset as scr_aimedfromxy_gameobject: x 2 and y 1 give {2, 1} in both. The value
// in rand alone tells the two events apart, so dropping it would silently turn one command into
// the other.
void PatternCommands::scr_aimedfromrelativexy_gameobject(float beat, Actor source, Actor target, float x, float y,
                                                         float angle, float speed, Actor tag, bool speedMod) {
    AddShot(EventType::Aimed, beat, source, target, {x, y}, angle, speed, tag, speedMod).rand =
        DanmakuEvent::kFromTarget;
}

// The field rand holds one mode at a time, so being faded and being relative to the target need a
// combined constant; assigning the two in turn would keep just the second.
void PatternCommands::scr_aimedfromrelativexy_inactive(float beat, Actor source, Actor target, float x, float y,
                                                       float angle, float speed, Actor tag, bool speedMod) {
    AddShot(EventType::Aimed, beat, source, target, {x, y}, angle, speed, tag, speedMod).rand =
        DanmakuEvent::kFadedFromTarget;
}

// Both coordinates are stored, as in the other relative commands, and the mode alone differs.
void PatternCommands::scr_aimedfromrelativex_gameobject(float beat, Actor source, Actor target, float x, float y,
                                                        float angle, float speed, Actor tag, bool speedMod) {
    AddShot(EventType::Aimed, beat, source, target, {x, y}, angle, speed, tag, speedMod).rand =
        DanmakuEvent::kFromTargetX;
}

void PatternCommands::scr_aimedfromrelativey_gameobject(float beat, Actor source, Actor target, float x, float y,
                                                        float angle, float speed, Actor tag, bool speedMod) {
    AddShot(EventType::Aimed, beat, source, target, {x, y}, angle, speed, tag, speedMod).rand =
        DanmakuEvent::kFromTargetY;
}

// Takes no angle and stores 0. A call with beat 8, x 1, y -2 and speed 5 gives an AimedXY event at
// beat 8 with offset {1, -2}, angle 0 and speed 5.
void PatternCommands::scr_aimedxy(float beat, Source source, Actor target, float x, float y, float speed, Type tag,
                                  bool speedMod) {
    AddShot(EventType::AimedXY, beat, source, target, {x, y}, 0, speed, tag, speedMod);
}

void PatternCommands::scr_aimedxy_gameobject(float beat, Source source, Actor target, float x, float y, float speed,
                                             Actor tag, bool speedMod) {
    AddShot(EventType::AimedXY, beat, source, target, {x, y}, 0, speed, tag, speedMod);
}

// The two empty braces are the target and the offset, in that order. A plain shot has no target,
// so angle is the only direction it carries.
void PatternCommands::scr_shot(float beat, Source source, float angle, float speed, Type tag, bool speedMod) {
    AddShot(EventType::Shot, beat, source, {}, {}, angle, speed, tag, speedMod);
}

void PatternCommands::scr_shotfromxy(float beat, Actor source, float x, float y, float angle, float speed, Type tag,
                                     bool speedMod) {
    AddShot(EventType::Shot, beat, source, {}, {x, y}, angle, speed, tag, speedMod);
}

void PatternCommands::scr_shot_gameobject(float beat, Source source, float angle, float speed, Actor tag,
                                          bool speedMod) {
    AddShot(EventType::Shot, beat, source, {}, {}, angle, speed, tag, speedMod);
}

void PatternCommands::scr_shotfromxy_gameobject(float beat, Actor source, float x, float y, float angle, float speed,
                                                Actor tag, bool speedMod) {
    AddShot(EventType::Shot, beat, source, {}, {x, y}, angle, speed, tag, speedMod);
}

// Differs from scr_shotfromxy_gameobject in the event type alone.
void PatternCommands::scr_shotfromxy_note(float beat, Actor source, float x, float y, float angle, float speed,
                                          Actor tag, bool speedMod) {
    AddShot(EventType::NoteShot, beat, source, {}, {x, y}, angle, speed, tag, speedMod);
}

void PatternCommands::scr_shotfromxy_inactive(float beat, Actor source, float x, float y, float angle, float speed,
                                              Actor tag, bool speedMod) {
    AddShot(EventType::Shot, beat, source, {}, {x, y}, angle, speed, tag, speedMod).rand = DanmakuEvent::kFaded;
}

// Uses the same offset field as scr_shotfromxy, so the event type is what tells their x and y
// apart.
void PatternCommands::scr_shotxy(float beat, Source source, float x, float y, float angle, float speed, Type tag,
                                 bool speedMod) {
    AddShot(EventType::ShotXY, beat, source, {}, {x, y}, angle, speed, tag, speedMod);
}

void PatternCommands::scr_shotxy_gameobject(float beat, Source source, float x, float y, float angle, float speed,
                                            Actor tag, bool speedMod) {
    AddShot(EventType::ShotXY, beat, source, {}, {x, y}, angle, speed, tag, speedMod);
}

// The lock is an event type of its own rather than a mode in rand, which leaves rand free for the
// faded variant below.
void PatternCommands::scr_shotxy_gameobject_lock(float beat, Source source, float x, float y, float angle, float speed,
                                                 Actor tag, bool speedMod) {
    AddShot(EventType::ShotXYLock, beat, source, {}, {x, y}, angle, speed, tag, speedMod);
}

void PatternCommands::scr_shotxy_inactive_lock(float beat, Actor source, float x, float y, float angle, float speed,
                                               Actor tag, bool speedMod) {
    AddShot(EventType::ShotXYLock, beat, source, {}, {x, y}, angle, speed, tag, speedMod).rand = DanmakuEvent::kFaded;
}

// Takes the same arguments as scr_shot and fills the same fields; only the type differs.
void PatternCommands::scr_direct(float beat, Source source, float angle, float speed, Type tag, bool speedMod) {
    AddShot(EventType::Direct, beat, source, {}, {}, angle, speed, tag, speedMod);
}

void PatternCommands::scr_direct_gameobject(float beat, Source source, float angle, float speed, Actor tag,
                                            bool speedMod) {
    AddShot(EventType::Direct, beat, source, {}, {}, angle, speed, tag, speedMod);
}

}  // namespace vf
