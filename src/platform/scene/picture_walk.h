#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/scene/blueprint.h"

namespace vf {

struct Type;

/// Starts decoding the pictures that a blueprint will draw: those its fields name, and on objects that start active
/// also those of the templates and frame prefixes that typed fields name and those that its components declare. An
/// inactive object may never be shown, and what it would make can be large (a whole minigame). Safe on any thread,
/// except that the declared pictures are only gathered; `RunDeclared` preloads them on the game thread.
class PictureWalk {
public:
    void Walk(const Blueprint& blueprint, bool active = true);
    void RunDeclared() const;

private:
    void WalkUntyped(const Value& value);
    void WalkTyped(const Value& value, const Type& type);
    void WalkTemplate(const std::string& name);

    std::set<std::string> templates;
    std::vector<void (*)()> declared;
};

}  // namespace vf
