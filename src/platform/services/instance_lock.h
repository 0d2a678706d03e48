#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/file_descriptor.h"

namespace vf {

/// Keeps two games from sharing a data folder, and carries a later launch's link to the game that has the folder. The
/// lock ends with its process, however that ends.
class InstanceLock {
public:
    /// Makes the folder if need be and tries to claim it. A folder that cannot be locked at all counts as claimed.
    explicit InstanceLock(const std::filesystem::path& dataFolder);
    ~InstanceLock();

    /// False when another game has the folder.
    bool Held() const { return held; }

    /// For a later launch: passes a link to the running game. False when that game did not take it.
    bool HandOver(std::string_view link) const;

    /// For the running game: the next link that was handed over. Never waits.
    std::optional<std::string> Receive() const;

private:
    FileDescriptor folder;
    FileDescriptor inbox;
    bool held = true;
};

}  // namespace vf
