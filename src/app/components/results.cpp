#include "app/components.h"
#include "platform/scene/describe.h"
#include "platform/scene/registry.h"
#include "results/online/database_trials.h"
#include "results/screen/boss_healthbar.h"
#include "results/screen/eval_scene.h"
#include "results/screen/grade_pane.h"
#include "results/screen/loot_pane.h"

namespace vf {

void RegisterResults() {
    Registry::Add<EvalScene, GradePane, LootPane, BossHealthbar>();
    Registry::Add<Read, Write>();
}

}  // namespace vf
