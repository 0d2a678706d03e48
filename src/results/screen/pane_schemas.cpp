/*
 * Registers the fields of both results panes under string names, apart from the code that fills
 * them. A pane lists its groups as single fields, and each group describes its own members, so a
 * label is reached through its group. The pane headers only forward-declare Image, Label and
 * ChallengePrinter; the includes here bring in their definitions. The names are plain literals,
 * which do not follow when a member is renamed.
 */
#include "menus/challenges/challenge_printer.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "results/screen/grade_pane.h"
#include "results/screen/loot_pane.h"

namespace vf {

void GradePane::Heading::Describe(Schema<Heading>& s) {
    s.Field("songNameText", &Heading::songNameText);
    s.Field("songArtistText", &Heading::songArtistText);
    s.Field("songDifficultyText", &Heading::songDifficultyText);
    s.Field("songDifficultyNumberText", &Heading::songDifficultyNumberText);
}

// `errorText` takes the misses and `danmakuText` the bullet hits.
void GradePane::Judgments::Describe(Schema<Judgments>& s) {
    s.Field("OKText", &Judgments::OKText);
    s.Field("sRadiantText", &Judgments::sRadiantText);
    s.Field("radiantText", &Judgments::radiantText);
    s.Field("radEarlyText", &Judgments::radEarlyText);
    s.Field("radLateText", &Judgments::radLateText);
    s.Field("sparkText", &Judgments::sparkText);
    s.Field("sparkEarlyText", &Judgments::sparkEarlyText);
    s.Field("sparkLateText", &Judgments::sparkLateText);
    s.Field("errorText", &Judgments::errorText);
    s.Field("danmakuText", &Judgments::danmakuText);
}

// The two `prev` labels are written at once from the earlier record; the other three roll.
void GradePane::Scores::Describe(Schema<Scores>& s) {
    s.Field("scoreText", &Scores::scoreText);
    s.Field("overflowText", &Scores::overflowText);
    s.Field("prevRecordText", &Scores::prevRecordText);
    s.Field("TPText", &Scores::TPText);
    s.Field("prevTPText", &Scores::prevTPText);
}

// `enemyPWText` shows the chart's PW, and `bossImage` the song's banner.
void GradePane::Rivals::Describe(Schema<Rivals>& s) {
    s.Field("characterImage", &Rivals::characterImage);
    s.Field("bossImage", &Rivals::bossImage);
    s.Field("characterPWText", &Rivals::characterPWText);
    s.Field("enemyPWText", &Rivals::enemyPWText);
    s.Field("ranks", &Rivals::ranks);
}

// The four groups are held by value, not by Ref. `evalVerses` is the parent under which ShowVerses
// places its copies of `evalVersePrefab`.
void GradePane::Describe(Schema<GradePane>& s) {
    s.Field("heading", &GradePane::heading);
    s.Field("judgments", &GradePane::judgments);
    s.Field("scores", &GradePane::scores);
    s.Field("rivals", &GradePane::rivals);
    s.Field("gradeImage", &GradePane::gradeImage);
    s.Field("celebration", &GradePane::celebration);
    s.Field("passSFX", &GradePane::passSFX);
    s.Field("failSFX", &GradePane::failSFX);
    s.Field("evalVerses", &GradePane::evalVerses);
    s.Field("evalVersePrefab", &GradePane::evalVersePrefab);
}

// Serves both the outfit's and the bond's figures, which are two instances of this one type.
void LootPane::Gain::Describe(Schema<Gain>& s) {
    s.Field("EXPLabel", &Gain::EXPLabel);
    s.Field("bonusLabel", &Gain::bonusLabel);
    s.Field("EXPText", &Gain::EXPText);
    s.Field("bonusText", &Gain::bonusText);
}

// `hasLoot` and `levelUp` are left out because Show works them out from the rewards.
void LootPane::Describe(Schema<LootPane>& s) {
    s.Field("outfit", &LootPane::outfit);
    s.Field("bond", &LootPane::bond);
    s.Field("styleEXPBar", &LootPane::styleEXPBar);
    s.Field("bondEXPBar", &LootPane::bondEXPBar);
    s.Field("bondEXPBar2", &LootPane::bondEXPBar2);
    s.Field("challengePrinter", &LootPane::challengePrinter);
    s.Field("challengePane", &LootPane::challengePane);
    s.Field("challengeText", &LootPane::challengeText);
    s.Field("challengeMultText", &LootPane::challengeMultText);
    s.Field("damageDropText", &LootPane::damageDropText);
    s.Field("expDropText", &LootPane::expDropText);
    // The order inside the array matters: ShowDrops expects a pair for each kind, the folder's box
    // before the outfit's.
    s.Field("dropBoxes", &LootPane::dropBoxes);
    s.Field("crownDrop", &LootPane::crownDrop);
    s.Field("levelUpFlash", &LootPane::levelUpFlash);
    s.Field("levelUpBanner", &LootPane::levelUpBanner);
    s.Field("levelUpSFX", &LootPane::levelUpSFX);
    s.Field("lootSFX", &LootPane::lootSFX);
}

}  // namespace vf
