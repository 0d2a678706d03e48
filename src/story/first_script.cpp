/*
 * Picks the script and label with which the story scene starts. The first rule that fits wins: a
 * return from battle, a due part of the final chapter, the first boot, and otherwise the hub.
 */
#include "story/first_script.h"

#include "platform/novel/script/script.h"
#include "progress/save/save.h"
#include "story/story_mode.h"

namespace vf {

FirstScript FirstScript::Choose(const Save& save, bool storyBattle, bool firstBoot) {
    if (storyBattle && !save.ContinueChapter.empty())
        return {Reason::BattleReturn, save.ContinueChapter, ResumeLabel(save.ContinuePost)};

    const auto chapter = [&](Reason reason, std::string script, const char* start) {
        // A win that another chapter left in the save must not skip this one's battle.
        const bool passed = save.ContinuePost && Script::WithoutSuffix(save.ContinueChapter) == script;
        // Added after the comparison above, which works on names without the suffix.
        if (save.Locale == "ja") script += Script::kJapaneseSuffix;
        return FirstScript{reason, script, passed ? ResumeLabel(true) : start};
    };
    switch (save.Chapter6Ready) {
        case kFirstPartDue: return chapter(Reason::FinalChapter, "chapter6_1", "");
        case kSecondPartDue: return chapter(Reason::FinalChapter, "chapter6_2", "");
        // The same script as the second part, but entered behind its battle whatever ContinuePost
        // says.
        case kEndingDue: return chapter(Reason::FinalChapter, "chapter6_2", ResumeLabel(true));
    }
    return firstBoot ? chapter(Reason::FirstBoot, "chapter0_1", "FirstBoot")
                     : FirstScript{Reason::Hub, "Initialization"};
}

}  // namespace vf
