#include "app/components.h"
#include "platform/scene/describe.h"
#include "platform/scene/registry.h"
#include "progress/save/save_manager.h"
#include "progress/time/time_manager.h"
#include "progress/wardrobe/folder_level_display.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {

void RegisterProgress() { Registry::Add<SaveManager, Wardrobe, FolderLevelDisplay, TimeManager>(); }

}  // namespace vf
