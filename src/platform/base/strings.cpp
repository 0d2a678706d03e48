/*
 * Cuts, replaces and converts UTF-8 text with plain byte operations. Split and Trim return views
 * and copy no characters, while the other functions build new strings. DecodeUtf8 calls
 * TakeCharacter until its view is empty, which must happen because each call removes at least one
 * byte.
 */
#include "platform/base/strings.h"

#include <bit>

namespace vf {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    // Bytes of non-ASCII characters lie outside both letter ranges, so multi-byte sequences pass
    // through unchanged.
    for (char& c : result)
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    return result;
}

// Takes one character off the front of a text that must not be empty. The leading one bits of the
// first byte give the length: none for ASCII, two to four for a longer sequence, exactly one for a
// stray continuation byte. On an error only the first byte is gone, so decoding resumes at the
// very next one.
char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    const size_t length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || text.size() < length - 1) return kReplacement;

    // The mask keeps the payload of the lead byte. For C3 A9 the length is 2, the lead gives 3,
    // and 3 << 6 | 0x29 is 0xE9.
    char32_t character = lead & (0x7F >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (byte & 0x3F);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // The minimum refuses overlong forms: C0 80 would decode to 0, which is below 0x80.
    if (character < kSmallest[length] || character > 0x10FFFF || surrogate) return kReplacement;
    text.remove_prefix(length - 1);
    return character;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // "a,,b" gives "a", an empty piece and "b"; the last one is the remainder pushed after the
    // loop.
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    // For blank text the search gives npos, which min turns into the full size. The view is then
    // empty, and below npos + 1 wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty pattern would match at 0 forever, hence the test. Inserted text is not searched
    // again, so replacing "a" by "aa" ends.
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned kLeads[] = {0, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t character : text) {
        // Counts the continuation bytes. 0x20AC has two, so the lead is 0xE0 | 2, and 0x82 and
        // 0xAC follow.
        int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        bytes += static_cast<char>(kLeads[following] | character >> 6 * following);
        while (following-- > 0) bytes += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
    }
    return bytes;
}

}  // namespace vf
