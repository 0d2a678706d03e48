/*
 * Finds one field in a multipart/form-data body without copying its value. The boundary comes from
 * the content type; then the body is walked part by part, and each part's Content-Disposition
 * gives the name to compare. Malformed or cut-off input met before the field ends the search with
 * no value, as a missing field does. The result is a view, valid only as long as the body's bytes
 * are.
 */
#include "host/multipart_form.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace vf::host {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kBlank = " \t";

std::string_view Trimmed(std::string_view text) {
    // For blanks alone the search gives npos, which min turns into the size; below, npos + 1 wraps
    // to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlank), text.size()));
    return text.substr(0, text.find_last_not_of(kBlank) + 1);
}

bool SameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

/// A parameter of a header value such as `form-data; name="q"`, without its quotes.
std::optional<std::string_view> Parameter(std::string_view value, std::string_view key) {
    while (!value.empty()) {
        const size_t end = std::min(value.find(';'), value.size());
        const std::string_view item = value.substr(0, end);
        value.remove_prefix(std::min(end + 1, value.size()));
        const size_t equals = item.find('=');
        // Items without `=`, such as the leading `form-data`, are passed over.
        if (equals == std::string_view::npos || !SameLetters(Trimmed(item.substr(0, equals)), key)) continue;
        std::string_view text = Trimmed(item.substr(equals + 1));
        // A lone quote is both front and back, hence the length test.
        if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
        return text;
    }
    return std::nullopt;
}

/// The field name that a part's headers give it.
std::optional<std::string_view> PartName(std::string_view headers) {
    constexpr std::string_view kDisposition = "Content-Disposition";
    for (size_t start = 0; start < headers.size();) {
        const size_t end = std::min(headers.find(kLineEnd, start), headers.size());
        const std::string_view line = headers.substr(start, end - start);
        start = end + kLineEnd.size();
        const size_t colon = line.find(':');
        if (colon != std::string_view::npos && SameLetters(Trimmed(line.substr(0, colon)), kDisposition))
            return Parameter(line.substr(colon + 1), "name");
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string_view> FormField(std::string_view contentType, std::string_view body, std::string_view name) {
    const size_t type = std::min(contentType.find(';'), contentType.size());
    if (!SameLetters(Trimmed(contentType.substr(0, type)), "multipart/form-data")) return std::nullopt;
    // For `multipart/form-data; boundary=xyz` the type ends at 19, and the rest starts with `;`,
    // whose empty first item Parameter skips.
    const auto boundary = Parameter(contentType.substr(type), "boundary");
    if (!boundary || boundary->empty()) return std::nullopt;

    // Each part follows a line "--boundary", which may come after a preamble; the last such line ends in "--".
    const std::string delimiter = "--" + std::string(*boundary), separator = std::string(kLineEnd) + delimiter;
    size_t first = body.starts_with(delimiter) ? 0 : body.find(separator);
    if (first == std::string_view::npos) return std::nullopt;
    if (first > 0) first += kLineEnd.size();
    // Only a delimiter with a line break right after it opens a part; the `--` of the closing one
    // ends the loop.
    for (std::string_view rest = body.substr(first + delimiter.size()); rest.starts_with(kLineEnd);) {
        rest.remove_prefix(kLineEnd.size());
        const size_t headersEnd = rest.find("\r\n\r\n");
        if (headersEnd == std::string_view::npos) return std::nullopt;
        // The line break before the next delimiter belongs to the delimiter, so `42\r\n--xyz`
        // yields `42`.
        const size_t valueStart = headersEnd + 4, valueEnd = rest.find(separator, valueStart);
        if (valueEnd == std::string_view::npos) return std::nullopt;
        // A part without a name is passed over, as an empty optional never equals a view.
        if (PartName(rest.substr(0, headersEnd)) == name) return rest.substr(valueStart, valueEnd - valueStart);
        // Leaves `rest` just after the delimiter, where the loop's condition looks.
        rest.remove_prefix(valueEnd + separator.size());
    }
    return std::nullopt;
}

}  // namespace vf::host
