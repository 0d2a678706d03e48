#include "app/components.h"
#include "platform/scene/describe.h"
#include "platform/scene/registry.h"
#include "progress/links/deep_link_manager.h"
#include "progress/save/save_manager.h"
#include "progress/save/save_notice.h"
#include "progress/time/time_manager.h"
#include "progress/wardrobe/folder_level_display.h"
#include "progress/wardrobe/wardrobe.h"
#include "progress/wardrobe_screen/incinerator_buttons.h"
#include "progress/wardrobe_screen/outfit_scene.h"
#include "progress/wardrobe_screen/stat_polygon.h"
#include "progress/widgets/exp_bar.h"
#include "progress/widgets/outfit_logo.h"
#include "progress/widgets/outfit_portrait.h"
#include "progress/widgets/stat_notif.h"

namespace vf {

void RegisterProgress() {
    Registry::Add<SaveManager, Wardrobe, FolderLevelDisplay, TimeManager, DeepLinkManager, SaveNotice>();
    Registry::Add<EXPBar, OutfitLogo, OutfitPortrait, StatNotif>();
    Registry::Add<OutfitScene, StatPolygon, IncinerationButton, BurnButton>();
}

}  // namespace vf
