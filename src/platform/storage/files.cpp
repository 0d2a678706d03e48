#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <system_error>

#include "platform/base/file_descriptor.h"

namespace vf {
namespace {

namespace fs = std::filesystem;

FileDescriptor Open(const fs::path& path, int flags) {
    return FileDescriptor(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR));
}

bool WriteAndSync(const fs::path& path, std::string_view bytes) {
    const FileDescriptor file = Open(path, O_WRONLY | O_CREAT | O_EXCL);
    if (!file) return false;
    while (!bytes.empty()) {
        const ssize_t written = write(file.Get(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return fsync(file.Get()) == 0;
}

#ifdef __EMSCRIPTEN__
/// Kept in the browser's storage by data_folder_web.js.
fs::path DefaultDataFolder() { return "/data"; }
#else
fs::path DefaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / PRODUCT_FOLDER;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share" / PRODUCT_FOLDER;
}
#endif

fs::path dataFolder = DefaultDataFolder();

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path, std::size_t largest) {
    // The kind is checked by name before the file is opened, and again on what was opened, which may have been swapped
    // in between. Opening without blocking lets a pipe put in that moment through to the second check.
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    const FileDescriptor file = Open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (!file || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    if (static_cast<std::uintmax_t>(status.st_size) > largest) return std::nullopt;

    std::string bytes;
    char block[1 << 16];
    while (const ssize_t count = read(file.Get(), block, sizeof block)) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(block, count);
        if (bytes.size() > largest) return std::nullopt;  // It grew while it was read.
    }
    return bytes;
}

void ReplaceFile(const fs::path& path, std::string_view bytes) {
    const fs::path temporary = fs::path(path) += ".tmp";
    // A write that was cut short leaves its temporary behind, and something else may have left anything there: a
    // folder, a pipe, a link. Whatever it is goes, a link without what it points to.
    std::error_code ignored;
    fs::remove_all(temporary, ignored);
    if (!WriteAndSync(temporary, bytes) || rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        unlink(temporary.c_str());
        throw std::system_error(error, std::generic_category(), "cannot write " + path.string());
    }
    // The rename itself lasts through a power cut only once the folder is synced.
    fsync(Open(fs::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).Get());
}

const fs::path& DataFolder() { return dataFolder; }
void SetDataFolder(const fs::path& folder) { dataFolder = fs::absolute(folder); }

}  // namespace vf
