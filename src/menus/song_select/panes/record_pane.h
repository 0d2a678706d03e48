#pragma once

#include <string>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"
#include "progress/save/song_record.h"

namespace vf {

class Image;
class Label;
struct BossVerses;
struct SongData;

/// A record as the pane writes it.
struct RecordTexts {
    explicit RecordTexts(const SongRecord& record);

    std::string tp, score, overflow;
};

/// How many of a record's verse stars are shown: none for verses that the boss hides, or lacks on this difficulty.
int ShownStarCount(const SongRecord& record, const BossVerses& boss, Difficulty difficulty);

/// The player's best on the chosen chart.
class RecordPane final : public Component {
public:
    static void Describe(Schema<RecordPane>& s);

    void Show(const SongData& song, Difficulty difficulty);

private:
    void ShowStars(const SongRecord& record, int count);
    const Sprite& SpriteOf(Star star) const;

    Ref<Label> TPText, scoreText, damageText;
    Ref<Image> gradeImage, crownImage;
    Ref<Object> iconPanel;
    Template verseStarPrefab;
    Sprite goldVerseStar, silverVerseStar, clearVerseStar, failVerseStar;
};

}  // namespace vf
