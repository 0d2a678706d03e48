#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vf {

/// The command line of the game and of playtest.
struct Arguments {
    std::string script, data, link;
    /// Later files win.
    std::vector<std::string> settings;
    std::string scene = "TitleScreen";
};

struct Program {
    const char* description;
    /// Takes a script as its first argument.
    bool scripted;
    /// Readies the layer, once the settings are read and before the data folder is claimed.
    std::function<void(const Arguments&)> prepare;
    /// Runs frames, the first of which loads the first scene.
    std::function<void(const Arguments&)> run;
};

/// Runs a program from its arguments to its shutdown and returns its exit status. A failure is one line on standard
/// error.
int Launch(int argc, char** argv, const Program& program);

}  // namespace vf
