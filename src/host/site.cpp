/*
 * Serves the files of a page folder and of the assets and content folders, along with a JSON list
 * of what the latter two hold. A request's path is decoded, resolved to a real file inside one of
 * the three roots, and opened; its tag and date then decide between a 304, a gzip copy from memory
 * and the open file itself. The copies sit in a map under a lock, one for each path, filled for
 * the page folder at construction and otherwise on demand. The list is made once, at construction,
 * and does not follow later changes to the folders.
 */
#include "host/site.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <ctime>
#include <future>
#include <iterator>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#include "platform/codec/compression.h"

namespace vf::host {
namespace {

namespace fs = std::filesystem;
namespace http = boost::beast::http;

enum Status {
    kOk = 200,
    kNotModified = 304,
    kNotFound = 404,
};

constexpr std::string_view kIndex = "index.html";
constexpr std::string_view kFileList = "files.json";
// ListOf puts these in front of the paths it lists and Locate takes them off again, so a listed
// path can be requested as it stands.
constexpr std::string_view kAssetsPrefix = "assets/", kContentPrefix = "content/";
/// A compressed copy is sent only when it saves at least this share of the bytes.
constexpr double kWorthwhileRatio = 0.9;
/// A larger file goes as it is: compressing it would hold it whole in memory, twice over.
constexpr uint64_t kMostCompressedBytes = 64 << 20;
/// The browser keeps every file, and asks whether it changed before it uses it again.
constexpr std::string_view kCaching = "Cache-Control: no-cache\r\nVary: Accept-Encoding\r\nAccept-Ranges: none\r\n";

struct FileType {
    // With its dot, and compared exactly: `.PNG` does not match `.png` and gets the unknown type.
    std::string_view extension;
    std::string_view mime;
    // Where this is false, neither the constructor nor Answer tries gzip.
    bool compressible;
};

constexpr FileType kTypes[] = {
    {".html", "text/html; charset=utf-8", true},
    {".js", "text/javascript; charset=utf-8", true},
    {".mjs", "text/javascript; charset=utf-8", true},
    {".css", "text/css; charset=utf-8", true},
    {".json", "application/json", true},
    {".wasm", "application/wasm", true},
    {".svg", "image/svg+xml", true},
    {".txt", "text/plain; charset=utf-8", true},
    {".yaml", "text/yaml; charset=utf-8", true},
    {".lua", "text/plain; charset=utf-8", true},
    {".story", "text/plain; charset=utf-8", true},
    {".tsv", "text/tab-separated-values; charset=utf-8", true},
    {".csv", "text/csv; charset=utf-8", true},
    {".frag", "text/plain; charset=utf-8", true},
    {".vert", "text/plain; charset=utf-8", true},
    {".png", "image/png", false},
    {".ico", "image/vnd.microsoft.icon", false},
    {".ogg", "audio/ogg", false},
    {".wav", "audio/wav", true},
    {".mp4", "video/mp4", false},
    {".webm", "video/webm", false},
    {".ttf", "font/ttf", false},
    {".otf", "font/otf", false},
    {".webmanifest", "application/manifest+json", true},
};
constexpr FileType kUnknownType = {"", "application/octet-stream", false};

// The reference points into a constant table, so it outlives the call and the argument.
const FileType& TypeOf(const std::string& extension) {
    const FileType* type = std::ranges::find(kTypes, extension, &FileType::extension);
    return type == std::end(kTypes) ? kUnknownType : *type;
}

// A header that the request lacks reads as empty text, so the callers need no separate test for
// it.
std::string_view View(boost::beast::string_view text) { return {text.data(), text.size()}; }

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlank = " \t";
    text.remove_prefix(std::min(text.find_first_not_of(kBlank), text.size()));
    return text.substr(0, text.find_last_not_of(kBlank) + 1);
}

/// The items of a header's comma-separated list, trimmed.
std::vector<std::string_view> ListItems(std::string_view value) {
    std::vector<std::string_view> items;
    while (!value.empty()) {
        const size_t comma = std::min(value.find(','), value.size());
        // Empty items are dropped: `gzip,,br` gives two.
        if (const std::string_view item = Trimmed(value.substr(0, comma)); !item.empty()) items.push_back(item);
        value.remove_prefix(std::min(comma + 1, value.size()));
    }
    return items;
}

bool AcceptsGzip(const HttpHead& head) {
    return std::ranges::any_of(ListItems(View(head[http::field::accept_encoding])), [](std::string_view item) {
        const size_t semicolon = std::min(item.find(';'), item.size());
        std::string name(Trimmed(item.substr(0, semicolon)));
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        const std::string_view parameters = item.substr(semicolon);
        // A zero weight is a refusal: `gzip;q=0` and `gzip;q=0.000` hold no digit from 1 to 9 and
        // are refused, while `gzip;q=0.5` is accepted because of its 5.
        const bool refused = parameters.find("q=0") != std::string_view::npos &&
                             parameters.find_first_of("123456789") == std::string_view::npos;
        return name == "gzip" && !refused;
    });
}

/// Whether one of the tags that the client holds is of this version of the file, in either coding.
bool HoldsVersion(const HttpHead& head, const std::string& tag) {
    return std::ranges::any_of(ListItems(View(head[http::field::if_none_match])), [&](std::string_view item) {
        if (item == "*") return true;
        // If-None-Match compares weakly, so the mark of a weak tag does not count.
        if (item.starts_with("W/")) item.remove_prefix(2);
        // Cutting `-gz"` from `"ff-1a-gz"` and the closing quote from `"ff-1a"` leaves `"ff-1a` on
        // both sides.
        if (item.ends_with("-gz\"")) return item.substr(0, item.size() - 4) == tag.substr(0, tag.size() - 1);
        return item == tag;
    });
}

std::string HttpDate(time_t time) {
    tm parts{};
    // gmtime_r fills the caller's own struct; gmtime would share one among the threads that answer
    // requests.
    gmtime_r(&time, &parts);
    char text[64];
    return {text, strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &parts)};
}

std::optional<time_t> ParsedHttpDate(std::string_view text) {
    tm parts{};
    const std::string copy(text);
    const char* end = strptime(copy.c_str(), "%a, %d %b %Y %H:%M:%S GMT", &parts);
    // strptime gives null when the text does not fit, and otherwise points at the first character
    // it left unread, so trailing text is refused too.
    if (!end || *end) return std::nullopt;
    // timegm reads the fields as UTC, where mktime would apply the local time zone.
    return timegm(&parts);
}

bool ModifiedSince(const HttpHead& head, std::optional<time_t> modified) {
    // A tag in the request outranks its date, so the date is then ignored. The file list has no
    // date and counts as modified.
    if (head.count(http::field::if_none_match) || !modified) return true;
    const auto since = ParsedHttpDate(View(head[http::field::if_modified_since]));
    // A date still to come says nothing of what the client holds: its clock, or the one that wrote the date, is wrong.
    return !since || *modified > *since || *since > std::time(nullptr);
}

/// The bytes of an open file of this size, read from its start.
std::optional<std::string> ReadWhole(const FileDescriptor& file, size_t size) {
    std::string bytes(size, '\0');
    for (size_t done = 0; done < size;) {
        // pread may return less than was asked for, hence the loop. It also leaves the file's own
        // position alone, so the descriptor can still be sent from its start.
        const ssize_t read = pread(file.Get(), bytes.data() + done, size - done, static_cast<off_t>(done));
        // A 0 means that the file has shrunk since its size was taken; giving up avoids passing on
        // the zeros that fill the rest of the buffer.
        if (read <= 0) return std::nullopt;
        done += static_cast<size_t>(read);
    }
    return bytes;
}

/// The regular file at the path, opened, and what it is now; none when it cannot be read.
std::optional<std::pair<FileDescriptor, struct stat>> Opened(const fs::path& path) {
    FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    // A folder can be opened for reading without an error, so the file type has to be tested.
    // fstat asks about the open file, not about whatever the path names by now.
    if (!file || fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return std::pair{std::move(file), info};
}

/// Whether a name is hidden, as a dot in front makes it: such files hold a tool's state or a secret, never the game.
bool IsHidden(const fs::path& name) { return name.native().starts_with('.'); }

/// Whether the file lies inside the root, and not within a hidden folder of it nor hidden itself.
bool IsWithin(const fs::path& file, const fs::path& root) {
    // Compares whole path components, so for the root `/srv/web` the file `/srv/web/js/a.js`
    // leaves `js/a.js` to check, while `/srv/website/a.js` fails, though it begins with the same
    // letters. Both paths must be canonical, or a `..` or a link would pass as an ordinary name.
    // Dots in the root's own path do not matter.
    const auto [rootEnd, fileEnd] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    return rootEnd == root.end() && fileEnd != file.end() && std::none_of(fileEnd, file.end(), IsHidden);
}

/// The folder's regular files that are not hidden and do not lead out of it, by their paths relative to it.
std::vector<std::pair<std::string, uintmax_t>> FilesWithin(const fs::path& root) {
    std::vector<std::pair<std::string, uintmax_t>> files;
    for (auto entry = fs::recursive_directory_iterator(root); entry != fs::recursive_directory_iterator(); ++entry) {
        if (IsHidden(entry->path().filename())) {
            // Keeps the walk out of a hidden folder; `continue` alone would skip only the folder's
            // own entry.
            entry.disable_recursion_pending();
            continue;
        }
        std::error_code error;
        const fs::path real = fs::canonical(entry->path(), error);
        // A link whose target is gone fails to resolve and is left out, as is one that leads
        // outside the root.
        if (error || !IsWithin(real, root) || !fs::is_regular_file(real, error)) continue;
        // The path is the entry's own, so a link is listed under its name and not under its
        // target's.
        files.emplace_back(entry->path().lexically_relative(root).generic_string(), fs::file_size(real, error));
    }
    // The file system gives entries in no fixed order; sorting makes the list, and the tag hashed
    // from it, depend on the contents alone.
    std::ranges::sort(files);
    return files;
}

std::string JsonText(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += {'\\', c};
        } else if (static_cast<unsigned char>(c) < 0x20) {
            quoted += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::string ListOf(const SiteFolders& folders) {
    std::vector<std::string> entries;
    const std::pair<std::string_view, fs::path> roots[] = {{kAssetsPrefix, folders.assets},
                                                           {kContentPrefix, folders.content}};
    for (const auto& [prefix, root] : roots)
        for (const auto& [path, size] : FilesWithin(root))
            entries.push_back(
                fmt::format("{{\"path\": {}, \"size\": {}}}", JsonText(std::string(prefix) + path), size));
    std::string list = "{\"files\": [";
    // The separator goes before each entry but the first, as JSON allows no trailing comma.
    for (size_t i = 0; i < entries.size(); ++i) list += (i ? ",\n" : "\n") + entries[i];
    return list + "\n]}\n";
}

/// Changes with the file's length and time of change, which every write moves.
std::string TagOf(const struct stat& info) {
    // 255 bytes changed exactly one second after the epoch give `"ff-3b9aca00"`. The quotes are
    // part of the tag, and the code that adds or strips `-gz` counts on the last character being
    // one.
    return fmt::format("\"{:x}-{:x}\"", info.st_size, info.st_mtim.tv_sec * 1'000'000'000 + info.st_mtim.tv_nsec);
}

// Resolves a root once, as IsWithin needs it canonical, and throws if it is no folder, which stops
// the construction of the site.
fs::path CanonicalFolder(const fs::path& folder) {
    std::error_code error;
    fs::path real = fs::canonical(folder, error);
    if (error || !fs::is_directory(real)) throw std::runtime_error(fmt::format("{} is not a folder", folder.string()));
    return real;
}

}  // namespace

// Gives the path relative to a root, or none if it is malformed or has a part that is empty or
// starts with a dot. The parts are checked after decoding, so `/%2e%2e/x` is refused just as
// `/../x` is.
std::optional<std::string> DecodedPath(std::string_view path) {
    if (!path.starts_with('/')) return std::nullopt;
    std::string decoded;
    for (size_t i = 1; i < path.size(); ++i) {
        if (path[i] != '%') {
            decoded += path[i];
            continue;
        }
        unsigned value = 0;
        const std::string_view digits = path.substr(i + 1, 2);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
        // from_chars stops at the first character that is no hex digit, so `%4x` fails the test of
        // the end, and a `%4` that closes the path fails the test of the size.
        if (digits.size() != 2 || error != std::errc() || end != digits.data() + 2) return std::nullopt;
        decoded += static_cast<char>(value);
        i += 2;
    }
    // System calls end a path at a zero byte, so `a.js%00.png` would open a file other than the
    // one its extension suggests.
    if (decoded.find('\0') != std::string::npos) return std::nullopt;
    // A bare `/` is valid, and Locate turns it into the index page.
    if (decoded.empty()) return decoded;
    // `<=` allows one more round after a final slash, so `a/` ends in an empty part and is
    // refused.
    for (size_t start = 0; start <= decoded.size();) {
        const size_t end = std::min(decoded.find('/', start), decoded.size());
        const std::string_view part = std::string_view(decoded).substr(start, end - start);
        if (part.empty() || part.starts_with('.')) return std::nullopt;
        start = end + 1;
    }
    return decoded;
}

// The list is made from the resolved `folders`, not from `given`, so the class must declare
// `folders` before `fileList`: members are initialised in the order of their declaration.
Site::Site(const SiteFolders& given)
    : folders{CanonicalFolder(given.page), CanonicalFolder(given.assets), CanonicalFolder(given.content)},
      fileList(std::make_shared<const std::string>(ListOf(folders))) {
    // Compressing a module takes a moment, which the first page to load should not wait for.
    std::vector<std::future<void>> compressing;
    for (const auto& [path, size] : FilesWithin(folders.page)) {
        const fs::path file = folders.page / path;
        if (!TypeOf(file.extension()).compressible) continue;
        compressing.push_back(std::async(std::launch::async, [this, file] {
            // A file that can no longer be opened is passed over; a request for it is judged
            // afresh.
            if (const auto opened = Opened(file)) {
                const struct stat& info = opened->second;
                CompressedCopy(file, TagOf(info), [&] { return ReadWhole(opened->first, info.st_size); });
            }
        }));
    }
    // Waits for every task, since they use `this`, and rethrows here what a task threw.
    for (auto& done : compressing) done.get();
}

std::optional<fs::path> Site::Locate(std::string_view path) const {
    // `assets/img/a.png` becomes `img/a.png` under the assets root, and `main.js` stays whole
    // under the page root.
    const auto [root, rest] =
        path.starts_with(kAssetsPrefix)    ? std::pair{folders.assets, path.substr(kAssetsPrefix.size())}
        : path.starts_with(kContentPrefix) ? std::pair{folders.content, path.substr(kContentPrefix.size())}
        : path.empty()                     ? std::pair{folders.page, kIndex}
                                           : std::pair{folders.page, path};
    std::error_code error;
    // Joining an absolute `rest` would discard the root; DecodedPath prevents that by refusing
    // empty parts, as in `assets//etc`. Resolving the links first lets IsWithin judge where the
    // path really leads.
    fs::path real = fs::canonical(root / rest, error);
    if (error || !IsWithin(real, root) || !fs::is_regular_file(real, error)) return std::nullopt;
    return real;
}

// Returns the copy that matches the tag, calling `read` only when there is none. Null means that
// the reading failed, and nothing is stored then. The lock is not held while reading and
// compressing, so other requests go on meanwhile; two of them may compress the same file, and the
// later result stays in the map.
std::shared_ptr<const Site::Compressed> Site::CompressedCopy(const fs::path& file, const std::string& tag,
                                                             const std::function<std::optional<std::string>()>& read) {
    {
        const std::lock_guard hold(compressedLock);
        const auto known = compressed.find(file);
        if (known != compressed.end() && known->second->tag == tag) return known->second;
    }
    const auto bytes = read();
    if (!bytes) return nullptr;
    std::string smaller = Gzip(*bytes);
    // 1000 bytes that shrink to 950 miss the limit of 900. The emptied copy is stored all the
    // same, to record under this tag that compressing does not pay, so it is not tried again until
    // the file changes.
    if (smaller.size() > kWorthwhileRatio * bytes->size()) smaller.clear();
    auto copy = std::make_shared<const Compressed>(Compressed{tag, std::move(smaller)});
    const std::lock_guard hold(compressedLock);
    return compressed[file] = std::move(copy);
}

HttpReply Site::Answer(std::string_view target, const HttpHead& head) {
    const auto path = DecodedPath(target);
    if (!path) return {kNotFound};
    const bool listing = *path == kFileList;
    // For the list this path is never opened: it only supplies the extension and the key of the
    // compressed copy.
    const auto file = listing ? fs::path(kFileList) : Locate(*path);
    if (!file) return {kNotFound};

    std::optional<time_t> modified;
    std::string tag = fmt::format("\"list-{:x}\"", std::hash<std::string>()(*fileList));
    std::optional<FileBody> body;
    if (!listing) {
        // The head describes the very file that is sent, even if it is replaced meanwhile.
        auto opened = Opened(*file);
        if (!opened) return {kNotFound};
        const struct stat& info = opened->second;
        modified = info.st_mtim.tv_sec;
        tag = TagOf(info);
        body = FileBody{std::move(opened->first), static_cast<uint64_t>(info.st_size)};
    }
    const FileType& type = TypeOf(file->extension());
    HttpReply reply{kOk, "", fmt::format("Content-Type: {}\r\n{}", type.mime, kCaching)};
    if (modified) reply.headers += fmt::format("Last-Modified: {}\r\n", HttpDate(*modified));

    // Without a `body` this is the list, which is in memory already and so has no size limit.
    const bool gzip = type.compressible && AcceptsGzip(head) && (!body || body->size <= kMostCompressedBytes);
    // The two codings differ in their bytes, so each needs a tag of its own.
    const std::string gzipTag = tag.substr(0, tag.size() - 1) + "-gz\"";
    // Decided before any content is read or compressed, so an unchanged file costs little more
    // than opening it.
    if (HoldsVersion(head, tag) || !ModifiedSince(head, modified)) {
        reply.status = kNotModified;
        reply.headers += fmt::format("ETag: {}\r\n", gzip ? gzipTag : tag);
        return reply;
    }
    const auto read = [&]() -> std::optional<std::string> {
        return body ? ReadWhole(body->file, body->size) : std::optional(*fileList);
    };
    // A null copy, from a failed read, and an empty one, not worth sending, both fall through to
    // the uncompressed reply.
    if (const auto copy = gzip ? CompressedCopy(*file, tag, read) : nullptr; copy && !copy->bytes.empty()) {
        // Points at the bytes but shares ownership of the whole copy, which therefore lasts until
        // the reply is done, even if the map takes a newer one.
        reply.sharedBody = std::shared_ptr<const std::string>(copy, &copy->bytes);
        reply.headers += fmt::format("Content-Encoding: gzip\r\nETag: {}\r\n", gzipTag);
        return reply;
    }
    reply.headers += fmt::format("ETag: {}\r\n", tag);
    if (body) {
        // The descriptor moves into the reply only here, after the last possible use of `read`,
        // which reads through `body`.
        reply.file = std::move(body);
    } else {
        reply.sharedBody = fileList;
    }
    return reply;
}

}  // namespace vf::host
