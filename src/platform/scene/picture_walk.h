#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/scene/blueprint.h"

namespace vf {

struct Type;

/// Starts decoding the pictures that a blueprint will draw: those its fields name, and on objects that start active
/// also those of the templates that typed fields name (what components make copies of), the frames that such copies
/// give by the start of their names, and those that components declare. An inactive object may never be shown, and
/// what it would make can be large (a whole minigame); an animation of the scene's own may wait for a rare moment (the
/// calibration's bursts). Safe on any thread, except that the declared pictures are only gathered; `RunDeclared`
/// preloads them on the game thread.
class PictureWalk {
public:
    void Walk(const Blueprint& blueprint, bool active = true);
    void RunDeclared() const;

private:
    void WalkUntyped(const Value& value);
    void WalkTyped(const Value& value, const Type& type);
    void WalkTemplate(const std::string& name);

    std::set<std::string> templates;
    /// How deep the walk is inside templates that fields name.
    int copies = 0;
    std::vector<void (*)()> declared;
};

}  // namespace vf
