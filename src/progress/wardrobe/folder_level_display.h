#pragma once

#include <string>

#include "platform/scene/component.h"

namespace vf {

/// Shows a folder's bond level on the label of its object.
class FolderLevelDisplay : public Component {
public:
    static void Describe(Schema<FolderLevelDisplay>& s);

    void updateLevel();

    std::string character;  ///< Empty for the folder in use.

private:
    void OnWake() override;
    void OnUpdate() override;

    int loadedCount = 0;  ///< Of the wardrobe, when the level was last shown.
};

}  // namespace vf
