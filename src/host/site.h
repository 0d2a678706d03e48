#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "host/http_connection.h"

namespace vf::host {

/// Where the game for the web lies: the page and its modules, and the two roots of the content that the page loads.
struct SiteFolders {
    std::filesystem::path page;
    std::filesystem::path assets;
    std::filesystem::path content;
};

/// The files of the game for the web, each as the browser asks for it: whole, compressed where that pays, and again
/// only once it has changed. A file goes from the disk as the client takes it, and a compressed one from the copy that
/// every reply shares, so a slow client holds none of it. Nothing outside the folders, and nothing hidden, is ever
/// read. Any number of threads may use it at once.
class Site {
public:
    /// Lists the content and compresses the page's own files. Throws when a folder is missing.
    explicit Site(const SiteFolders& folders);

    /// The reply to a GET or HEAD of the target's path, still percent-encoded.
    HttpReply Answer(std::string_view path, const HttpHead& head);

    /// The list of every content file, as the page reads it: {"files": [{"path": "assets/...", "size": N}, ...]}.
    const std::string& FileList() const { return *fileList; }

private:
    struct Compressed {
        std::string tag;  ///< The plain file's tag, which the compressed copy was made from.
        std::string bytes;
    };

    /// The file that a decoded path names, within its folder; none when it names nothing there.
    std::optional<std::filesystem::path> Locate(std::string_view path) const;
    /// The compressed copy of this version of the file, which `read` gives when there is none yet.
    std::shared_ptr<const Compressed> CompressedCopy(const std::filesystem::path& file, const std::string& tag,
                                                     const std::function<std::optional<std::string>()>& read);

    SiteFolders folders;
    std::shared_ptr<const std::string> fileList;
    std::mutex compressedLock;
    std::map<std::filesystem::path, std::shared_ptr<const Compressed>> compressed;
};

/// The path that a target's percent-encoded path names, relative and with "/" between its parts; none when it is
/// malformed, holds a NUL, or has a part that is empty or hidden (from "." and ".." to ".git").
std::optional<std::string> DecodedPath(std::string_view path);

}  // namespace vf::host
