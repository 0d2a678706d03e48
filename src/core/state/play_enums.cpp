/*
 * Pairs the enumerators of each enum with their texts, where the argument only selects the
 * overload and its value is not used. A new enumerator needs its own row here.
 */
#include "core/state/play_enums.h"

namespace vf {

EnumNames Describe(Judgment) {
    using enum Judgment;
    return {{"OK", OK},     {"S_RADIANT", S_RADIANT}, {"RADIANT", RADIANT}, {"SPARK", SPARK},
            {"MASH", MASH}, {"MISS", MISS},           {"MINE", MINE}};
}

EnumNames Describe(Difficulty) {
    using enum Difficulty;
    // These texts repeat kDifficultyNames in the header, so the two must change together.
    return {{"EASY", EASY}, {"NORMAL", NORMAL}, {"HARD", HARD}, {"OVERLOAD", OVERLOAD}};
}

EnumNames Describe(Star) {
    using enum Star;
    return {{"GOLD", GOLD}, {"SILVER", SILVER}, {"CLEAR", CLEAR}, {"NONE", NONE}};
}

EnumNames Describe(ResyncModePref) {
    using enum ResyncModePref;
    return {{"Always", Always}, {"Once", Once}, {"Auto", Auto}};
}

EnumNames Describe(DamageType) {
    using enum DamageType;
    return {{"HalfNote", HalfNote}, {"Note", Note},     {"VoidNote", VoidNote}, {"Mine", Mine},
            {"HalfMine", HalfMine}, {"Bullet", Bullet}, {"Void", Void}};
}

}  // namespace vf
