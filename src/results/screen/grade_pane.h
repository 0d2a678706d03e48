#pragma once

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"
#include "results/play_result.h"

namespace vf {

class Image;
class Label;
class Outfit;

/// A chart's rating in whole numbers or, when it has tenths, with those in small print.
std::string RatingText(float rating);

/// The first page of the results: the song, the grade, the score, the judgments and the verses.
class GradePane final : public Component {
public:
    static void Describe(Schema<GradePane>& s);

    /// `outfit` is as it was played, before its EXP.
    void Show(const PlayResult& result, const Outfit& outfit);

private:
    struct Heading {
        static void Describe(Schema<Heading>& s);
        Ref<Label> songNameText, songArtistText, songDifficultyText, songDifficultyNumberText;
    };
    struct Judgments {
        static void Describe(Schema<Judgments>& s);
        Ref<Label> OKText, sRadiantText, radiantText, radEarlyText, radLateText;
        Ref<Label> sparkText, sparkEarlyText, sparkLateText, errorText, danmakuText;
    };
    struct Scores {
        static void Describe(Schema<Scores>& s);
        Ref<Label> scoreText, overflowText, prevRecordText, TPText, prevTPText;
    };
    struct Rivals {
        static void Describe(Schema<Rivals>& s);
        Ref<Image> characterImage, bossImage;
        Ref<Label> characterPWText, enemyPWText;
        Ref<Object> ranks;
    };

    void ShowHeading(const FinishedPlay& play);
    void ShowJudgments(const JudgmentTotals& totals);
    void ShowScores(const PlayResult& result);
    void ShowRivals(const Outfit& outfit, int chartPW);
    void ShowVerses(const PlayResult& result);
    Routine StampGrade(Grade grade, bool passed);

    Heading heading;
    Judgments judgments;
    Scores scores;
    Rivals rivals;

    Ref<Image> gradeImage;
    Ref<Object> celebration;  ///< Shown with the grade of a pass.
    AudioClip passSFX, failSFX;
    Ref<Object> evalVerses;
    Template evalVersePrefab;
};

}  // namespace vf
