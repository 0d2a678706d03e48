#pragma once

#include <optional>
#include <string>

namespace vf {

/// The links through which the system opens the application.
class AppLinks {
public:
    /// Claims the data folder for the rest of the run and keeps `link`, which may be empty, as the launch link. False
    /// when another game has the folder: the link has then gone to that game, and this one must exit.
    static bool Start(const std::string& link);

    /// Empty when the application was started without one.
    static const std::string& LaunchLink();

    /// The next link that arrived while the application was running. To be asked every frame.
    static std::optional<std::string> Poll();
};

}  // namespace vf
