#include "progress/save/save_notice.h"

#include "platform/scene/describe.h"
#include "platform/storage/files.h"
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
    // The browser stores the data folder after the game has written it, so its refusals come apart from the saves'.
    const int runs = SaveManager::failedRuns + StoreRefusals();
    if (toldRuns == runs) return;
    toldRuns = runs;
    popup->SetActive(true);
}

}  // namespace vf
