#include "story/hub/chapter_text.h"

#include "platform/locale/locale.h"
#include "platform/novel/novel.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"

namespace vf {

void ChapterText::Describe(Schema<ChapterText>& s) {
    s.Field("chapterText", &ChapterText::chapterText);
    s.Field("CustomVariableName", &ChapterText::CustomVariableName);
    s.Property("CustomVariableValue", &ChapterText::CustomVariableValue);
    s.Operation("SetValue", &ChapterText::SetValue);
}

std::string ChapterText::CustomVariableValue() const { return Novel::Variables().Text(CustomVariableName); }

void ChapterText::SetValue() { chapterText->SetText(Locale::Format("story.chapterCaption", CustomVariableValue())); }

}  // namespace vf
