#include "app/components.h"
#include "platform/scene/describe.h"
#include "platform/scene/registry.h"
#include "results/ads/ad_manager.h"
#include "results/ads/coinz_ad_control.h"
#include "results/leaderboard/leaderboard_entry.h"
#include "results/leaderboard/leaderboard_pane.h"
#include "results/online/database_trials.h"
#include "results/online/score_uploader.h"
#include "results/online/sql_handler.h"
#include "results/screen/boss_healthbar.h"
#include "results/screen/eval_scene.h"
#include "results/screen/grade_pane.h"
#include "results/screen/loot_pane.h"

namespace vf {

void RegisterResults() {
    Registry::Add<SQLHandler, EvalScene, GradePane, LootPane, BossHealthbar>();
    Registry::Add<AdManager, CoinzAdControl>();
    Registry::Add<LeaderboardPane, LeaderboardEntry, LeaderboardTitleDisplay>();
    Registry::Add<ScoreUploader, Read, Write>();
}

}  // namespace vf
