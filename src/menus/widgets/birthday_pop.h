#pragma once

#include <string>

#include "platform/scene/component.h"

namespace vf {

class Image;
class Label;

/// A badge with the time left of a birthday buff, or of the selected crown event. It shows only while that runs.
class BirthdayPop final : public Component {
public:
    static void Describe(Schema<BirthdayPop>& s);

    void setVis();

private:
    /// After the screen, which may have to load the wardrobe.
    int Order() const override { return 1; }
    void OnWake() override { setVis(); }
    void OnUpdate() override;
    bool IsRunning() const;
    std::string TimeLeft() const;

    std::string character = "default";  ///< Whose buff it is; "default" for the current folder.
    Ref<Image> img;
    Ref<Label> text;
    bool eventActive = false;
    bool notActuallyBirthdayPop = false;  ///< It is the crown event's badge.
};

}  // namespace vf
