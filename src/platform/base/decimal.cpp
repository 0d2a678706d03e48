#include "platform/base/decimal.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>

namespace vf {
namespace {

// The library on the web declares the floating-point overloads deleted until its 20th version.
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 200000
constexpr bool kCharconvReadsDecimals = false;
#else
constexpr bool kCharconvReadsDecimals = true;
#endif

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// Whether the text at |at| starts with |word|, in either case, and steps over it if so.
bool SkipWord(const char*& at, const char* last, std::string_view word) {
    if (last - at < static_cast<std::ptrdiff_t>(word.size())) return false;
    for (size_t i = 0; i < word.size(); ++i)
        if ((at[i] | 0x20) != word[i]) return false;
    at += word.size();
    return true;
}

/// The end of the longest number at |first| that from_chars would read in |format|, or |first| when there is none:
/// an optional minus (never a plus, never spaces), then digits with at most one point, and an exponent where the format
/// allows or demands one; or an infinity or a NaN.
const char* NumberEnd(const char* first, const char* last, std::chars_format format) {
    const char* at = first;
    if (at != last && *at == '-') ++at;
    if (SkipWord(at, last, "inf")) {
        SkipWord(at, last, "inity");
        return at;
    }
    if (SkipWord(at, last, "nan")) {
        const char* open = at;
        if (open != last && *open == '(') {
            const char* close = open + 1;
            while (close != last &&
                   (IsDigit(*close) || ((*close | 0x20) >= 'a' && (*close | 0x20) <= 'z') || *close == '_'))
                ++close;
            if (close != last && *close == ')') at = close + 1;
        }
        return at;
    }
    const char* digits = at;
    while (at != last && IsDigit(*at)) ++at;
    bool any = at != digits;
    if (at != last && *at == '.') {
        const char* fraction = ++at;
        while (at != last && IsDigit(*at)) ++at;
        any = any || at != fraction;
    }
    if (!any) return first;

    const bool exponentAllowed = (format & std::chars_format::scientific) == std::chars_format::scientific;
    const bool exponentRequired = format == std::chars_format::scientific;
    const char* mantissaEnd = at;
    if (exponentAllowed && at != last && (*at | 0x20) == 'e') {
        const char* exponent = at + 1;
        if (exponent != last && (*exponent == '+' || *exponent == '-')) ++exponent;
        const char* exponentDigits = exponent;
        while (exponent != last && IsDigit(*exponent)) ++exponent;
        if (exponent != exponentDigits) return exponent;
    }
    return exponentRequired ? first : mantissaEnd;
}

template <class T>
T ConvertText(const char* text, char** end) {
    if constexpr (std::is_same_v<T, float>)
        return std::strtof(text, end);
    else
        return std::strtod(text, end);
}

template <class T>
std::from_chars_result Read(const char* first, const char* last, T& value, std::chars_format format) {
    const char* const end = NumberEnd(first, last, format);
    if (end == first) return {first, std::errc::invalid_argument};
    // Only the number itself is given to strtod, which would otherwise read further (hex, a plus, an exponent that
    // the format leaves out). The C locale is the only one the game runs in, so its point is '.'.
    const std::string text(first, end);
    errno = 0;
    const T read = ConvertText<T>(text.c_str(), nullptr);
    // From a finite text, an infinity has overflowed and a zero from nonzero digits has underflowed: from_chars
    // leaves the value alone then. A subnormal, though strtod flags it, is the correctly rounded value.
    if (errno == ERANGE && (std::isinf(read) || read == 0)) return {end, std::errc::result_out_of_range};
    value = read;
    return {end, std::errc()};
}

template <class T>
std::from_chars_result ReadWithCharconv(const char* first, const char* last, T& value, std::chars_format format) {
    if constexpr (kCharconvReadsDecimals)
        return std::from_chars(first, last, value, format);
    else
        return Read(first, last, value, format);
}

}  // namespace

std::from_chars_result ReadDecimalWithoutCharconv(const char* first, const char* last, double& value,
                                                  std::chars_format format) {
    return Read(first, last, value, format);
}
std::from_chars_result ReadDecimalWithoutCharconv(const char* first, const char* last, float& value,
                                                  std::chars_format format) {
    return Read(first, last, value, format);
}

std::from_chars_result ReadDecimal(const char* first, const char* last, double& value, std::chars_format format) {
    return ReadWithCharconv(first, last, value, format);
}
std::from_chars_result ReadDecimal(const char* first, const char* last, float& value, std::chars_format format) {
    return ReadWithCharconv(first, last, value, format);
}

}  // namespace vf
