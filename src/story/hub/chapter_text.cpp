#include "story/hub/chapter_text.h"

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

// The word stays as it is in both languages, beside the chapter's number.
void ChapterText::SetValue() { chapterText->SetText("Chapter " + CustomVariableValue()); }

}  // namespace vf
