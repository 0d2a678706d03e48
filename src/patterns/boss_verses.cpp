/*
 * Names the verse data for the schema and supplies it from a boss template, from the boss in play
 * or from the copy that the last one left.
 */
#include "core/state/game_state.h"
#include "patterns/boss.h"
#include "platform/reflect/schema.h"
#include "platform/scene/blueprint.h"

namespace vf {

void BossVerses::Describe(Schema<BossVerses>& s) {
    s.Field("VerseEnd", &BossVerses::VerseEnd);
    s.Field("VerseCountOverrides", &BossVerses::VerseCountOverrides);
    s.Field("FakeVerseCount", &BossVerses::FakeVerseCount);
    s.Field("MaxVerseHealth", &BossVerses::MaxVerseHealth);
    s.Field("VerseHealth", &BossVerses::VerseHealth);
    s.Property("MaxVerses", &BossVerses::MaxVerses);
}

BossVerses Boss::VersesOf(const Template& boss) {
    BossVerses verses;
    if (!boss) return verses;
    // The fields are read straight from the blueprint, so no boss wakes and replaces the current
    // one. The danmaku belongs to Boss and is no field of BossVerses.
    for (const Value::Entry& field : Blueprint::OfTemplate(boss.name).fields.At("Boss").AsMap())
        if (field.key != "danmaku") TypeOf<BossVerses>().ReadField(&verses, field.key, field.value, nullptr);
    return verses;
}

const BossVerses& Boss::Latest() { return GameState::Boss ? static_cast<BossVerses&>(*GameState::Boss) : departed; }

}  // namespace vf
