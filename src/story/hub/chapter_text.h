#pragma once

#include <string>

#include "platform/scene/component.h"

namespace vf {

class Label;

/// The caption of the chapter in play.
class ChapterText final : public Component {
public:
    static void Describe(Schema<ChapterText>& s);

    std::string CustomVariableValue() const;
    /// Reads the variable again.
    void SetValue();

private:
    Ref<Label> chapterText;
    std::string CustomVariableName = "chapter";
};

}  // namespace vf
