#include "story/panels/language_select.h"

#include "platform/locale/locale.h"
#include "platform/novel/novel.h"
#include "platform/scene/describe.h"

namespace vf {

void LanguageSelect::Describe(Schema<LanguageSelect>& s) {
    s.Field("enOn", &LanguageSelect::enOn);
    s.Field("jpOn", &LanguageSelect::jpOn);
    s.Operation("setLanguage", &LanguageSelect::setLanguage);
}

void LanguageSelect::OnStart() {
    // The marks also follow the saved language, which the scene selects a moment later.
    Novel::onLocaleSelected.Listen(this, [this] { ShowMarks(); });
    setLanguage(Locale::SystemDefault());
}

void LanguageSelect::setLanguage(const std::string& languageTag) { Novel::SelectLocale(languageTag); }

void LanguageSelect::ShowMarks() const {
    const bool japanese = Novel::SelectedLocale() == "ja";
    enOn->SetActive(!japanese);
    jpOn->SetActive(japanese);
}

}  // namespace vf
