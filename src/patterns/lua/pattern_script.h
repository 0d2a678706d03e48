#pragma once

#include <string>

#include "patterns/lua/frame_budget.h"
#include "patterns/lua/lua_sandbox.h"

namespace vf {

class VerixDanmakuBase;

/// One boss's pattern script, in a state of its own. docs/patterns.md describes what it can do.
class PatternScript : public LuaSandbox {
public:
    /// Where `require` looks.
    enum class Modules { Packaged, DataFolderFirst };

    PatternScript(Modules modules, PatternLog& log);

    /// These run the script's top level, which sees nothing of the game yet.
    Outcome RunPackaged(const std::string& name, double seconds);
    Outcome RunFile(const std::string& path, double seconds);
    bool IsLoaded() const { return loaded; }

    /// Gives the script its globals. The engine must outlive it.
    Outcome InitLua(VerixDanmakuBase& engine);
    /// Runs its `UpdateCommand`, if it has one, within the frame's budget.
    Outcome Update();

private:
    Outcome Load(const std::string& text, const std::string& name, double seconds);

    bool loaded = false;
    FrameBudget budget;
};

}  // namespace vf
