#include "app/launch.h"

#include <cstdio>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "app/components.h"
#include "platform/assets/product_settings.h"
#include "platform/engine/engine.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/scenes.h"
#include "platform/services/app_links.h"
#include "platform/storage/files.h"

namespace vf {
namespace {

constexpr int kFailure = 1, kUsageError = 2;

void DeclareOptions(CLI::App& parser, Arguments& arguments, bool scripted) {
    parser.set_version_flag("--version", "Versefall " VERSEFALL_VERSION);
    if (scripted) parser.add_option("SCRIPT", arguments.script, "The Lua script that plays")->required();
    parser.add_option("LINK", arguments.link, "A link to open");
    parser.add_option("--data", arguments.data, "The folder for saves and the player's own charts")->type_name("DIR");
    parser.add_option("--settings", arguments.settings, "Replaces single product settings")
        ->type_name("FILE")
        ->allow_extra_args(false);
    parser.add_option("--scene", arguments.scene, "The scene to start in")->type_name("NAME")->capture_default_str();
}

void Run(const Arguments& arguments, const Program& program) {
    for (const std::string& file : arguments.settings) ProductSettings::Override(file);
    if (!arguments.data.empty()) SetDataFolder(arguments.data);
    if (program.prepare) program.prepare(arguments);
    if (!AppLinks::Start(arguments.link)) return;

    RegisterComponents();
    Blueprint::OfScene(arguments.scene);  // a wrong name should not open a window first
    Scenes::Load(arguments.scene);
    program.run(arguments);
}

}  // namespace

int Launch(int argc, char** argv, const Program& program) {
    const std::string name = std::filesystem::path(argv[0]).filename();
    Arguments arguments;
    CLI::App parser(program.description, name);
    DeclareOptions(parser, arguments, program.scripted);

    int status = 0;
    try {
        parser.parse(argc, argv);
        Run(arguments, program);
    } catch (const CLI::Success& request) {
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", name, error.what());
        return kUsageError;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        status = kFailure;
    }
    Engine::Shutdown();
    return status;
}

}  // namespace vf
