#pragma once

#include <string>
#include <vector>

#include "story/map/entry.h"

namespace vf {

class ExampleStorySelect;

/// A location of the area pane, or a row of the archives.
class AreaEntry final : public Entry {
public:
    static void Describe(Schema<AreaEntry>& s);

    /// Shows the faces of those whom the flags name, packed from the first slot.
    void SetChars(const std::string& chars);
    void SelectArchiveEntry();

    std::string Location;
    Sprite LocationImage;
    std::string Chars;

    /// For a row of the archives: the map that made it, and whether it is lost data.
    Ref<ExampleStorySelect> mama;
    bool lostData = false;

private:
    std::vector<Ref<Image>> Icons;
    Sprite grace, sera, zadadu, hakuno;
};

/// The heading of a group of rows in the archives.
class ArchiveHeader final : public Component {
public:
    static void Describe(Schema<ArchiveHeader>& s);

    void setDisplayName(const std::string& name);

    std::string displayName;
    /// The rows go below this.
    Ref<Object> areaEntries;

private:
    Ref<Label> displayNameText;
};

}  // namespace vf
