#include "progress/save/save_notice.h"

#include "platform/scene/describe.h"
#include "progress/save/save_manager.h"

namespace vf {

void SaveNotice::Describe(Schema<SaveNotice>& s) { s.Field("popup", &SaveNotice::popup); }

void SaveNotice::OnWake() {
    if (instance) return Owner().Destroy();
    instance = this;
    popup->SetActive(false);
    Owner().KeepAcrossScenes();
}

void SaveNotice::OnUpdate() {
    if (toldRuns == SaveManager::failedRuns) return;
    toldRuns = SaveManager::failedRuns;
    popup->SetActive(true);
}

}  // namespace vf
