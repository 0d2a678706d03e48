#include "story/hub/chapter_text.h"

#include "platform/novel/novel.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"

namespace vf {

void ChapterText::Describe(Schema<ChapterText>& s) {
    s.Field("chapterText", &ChapterText::chapterText);
    s.Field("CustomVariableName", &ChapterText::CustomVariableName);
    s.Operation("SetValue", &ChapterText::SetValue);
}

void ChapterText::SetValue() { chapterText->SetText("Chapter " + Novel::Variables().Text(CustomVariableName)); }

}  // namespace vf
