#pragma once

#include <string>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/text/font.h"

namespace vf {

class Image;
class Label;

/// A row of one of the story map's lists. It only shows what the map decides.
class Entry : public Component {
public:
    /// The alpha of a row that is not the selected one.
    static constexpr float kUnselected = 0.4f;

    static void Describe(Schema<Entry>& s);

    virtual void Toggle(bool e);
    void SetDisplayName(Font font) { ShowName(DisplayName, font); }
    void SetDisplayNameJP(Font font) { ShowName(DisplayNameJP, font); }
    void setAlpha(float a);

    /// It can be played.
    bool Enabled = false;
    std::string DisplayName, DisplayNameJP, Description, DescriptionJP;
    std::string ScriptName;

protected:
    Ref<Image> Background;

private:
    void OnWake() override { Toggle(Enabled); }
    void ShowName(const std::string& name, Font font);

    Sprite ActiveEntry, DisabledEntry;
    Ref<Label> ActiveText, DisabledText;
};

}  // namespace vf
