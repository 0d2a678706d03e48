#pragma once

#include <string>

#include "platform/reflect/codec.h"

namespace vf {

/// A handicap drawn from the challenge table, which raises the rewards of the song played under it.
struct Challenge {
    static void Describe(Schema<Challenge>& s);

    std::string ID;
    std::string description;
    float multiplier = 1;
};

}  // namespace vf
