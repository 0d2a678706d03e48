#include <optional>

#include "app/launch.h"
#include "app/playtest/lookout.h"
#include "platform/base/random.h"
#include "platform/net/network.h"
#include "platform/playtest/playtest.h"
#include "platform/scene/describe.h"
#include "platform/scene/registry.h"
#include "platform/services/browser.h"
#include "platform/storage/files.h"
#include "platform/storage/temp_folder.h"

int main(int argc, char** argv) {
    using namespace vf;
    std::optional<TempFolder> scratch;
    const auto prepare = [&](const Arguments& arguments) {
        // A script never touches the player's own save unless it is pointed at it.
        if (arguments.data.empty()) SetDataFolder(scratch.emplace().path);
        Random::Seed(1);
        Network::enabled = !arguments.settings.empty();
        Network::pollWait = std::chrono::milliseconds(16);
        Browser::headless = true;
        Registry::Add<Lookout>();
    };
    return Launch(argc, argv,
                  {.description = "Runs Versefall without a window, played by a script.",
                   .scripted = true,
                   .prepare = prepare,
                   .run = [](const Arguments& arguments) { RunPlaytest(arguments.script); }});
}
