#pragma once

#include "platform/scene/component.h"

namespace vf {

struct SongData;

/// The popup in which a practice run's first verse is chosen.
class PracticePopup final : public Component {
public:
    static void Describe(Schema<PracticePopup>& s);

    void Toggle(const SongData& song);
    /// Counting from 0.
    void Choose(int verse);

private:
    void ShowChoice();

    Ref<Object> pane;
};

}  // namespace vf
