#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/input/input.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace vf {

class HoldBindings;
class NoteBursts;
class Renderer;
struct Note;

/// What shows that a hold is being held: a flame that runs along the bar towards its next piece, and a line under the
/// finger. Each finger slot has one of each. Its object shares the note field's space.
class HoldTrails final : public Component {
public:
    static void Describe(Schema<HoldTrails>& s);

    void Clear();
    /// Sends a flame from a note that was just hit to the next of its chain, once the note has reached the bar.
    void Launch(const Note& note, const HoldBindings& holds);
    /// Lights the flames whose time has come, and puts out those of fingers that hold nothing.
    void Step(const HoldBindings& holds);

    void Break(int finger);
    void HandOver(int from, int to) { std::swap(mobileFlashes[from], mobileFlashes[to]); }
    /// Shows a finger's line at the world `x`, or hides it.
    void ShowLine(int finger, std::optional<float> x);

private:
    struct Trip {
        float departure;  ///< Song time.
        float fromX, toX, seconds;
        int target;                 ///< The note that it heads for.
        std::optional<int> finger;  ///< The one that was bound at the hit.
    };

    void OnWake() override;
    void Depart(const Trip& trip, const HoldBindings& holds);
    NoteBursts* SpareFlame() const;

    Template receptorDisplay, holdLinePrefab;
    Ref<Object> holdLineField;

    std::array<Ref<NoteBursts>, Input::kMaxFingers> mobileFlashes;
    std::array<Ref<Renderer>, Input::kMaxFingers> holdLines;
    std::vector<Trip> waiting;
};

}  // namespace vf
