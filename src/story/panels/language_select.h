#pragma once

#include <string>

#include "platform/scene/component.h"

namespace vf {

/// Chooses the language in which a new story starts. It leaves the saved language alone.
class LanguageSelect final : public Component {
public:
    static void Describe(Schema<LanguageSelect>& s);

    /// "en" or "ja".
    void setLanguage(const std::string& languageTag);

private:
    void OnStart() override;
    void ShowMarks() const;

    Ref<Object> enOn, jpOn;
};

}  // namespace vf
