/*
 * Turns numbers into text and back. Patterned output goes through Format, which rounds in decimal
 * digits rather than in binary and then lays the digits out by the pattern's zeros and hashes.
 * Parsing trims the text and accepts it only if the whole of it is one finite number.
 */
#include "platform/base/numbers.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <type_traits>

#include <fmt/core.h>

#include "platform/base/decimal.h"
#include "platform/base/strings.h"

namespace vf {
namespace {

/// The digits of |value| x 10^decimals, rounded to a whole number.
std::string ScaledDigits(double value, int significant, int decimals) {
    // For 2.345 with 7 significant digits and 2 decimals this is "2.345000e+00", so 3 digits are
    // kept: "02345" loses its last digit, which rounds the rest up to "0235".
    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significant - 1);
    const size_t exponentAt = scientific.find('e');
    const int kept = *ParseInt(scientific.substr(exponentAt + 1)) + 1 + decimals;
    // The value is below a tenth of the last decimal's unit, so it cannot round up.
    if (kept < 0) return "0";

    // The leading zero takes a carry out of the first digit.
    std::string digits = "0" + scientific.substr(0, 1) + scientific.substr(2, exponentAt - 2);
    digits.resize(kept + 2, '0');
    bool carry = digits.back() >= '5';
    digits.pop_back();
    for (auto digit = digits.rbegin(); carry; ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
    return digits;
}

std::string Format(double value, int significant, std::string_view pattern) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";

    const std::string_view whole = pattern.substr(0, pattern.find('.'));
    const std::string_view decimals = pattern.substr(std::min(whole.size() + 1, pattern.size()));
    std::string digits = ScaledDigits(value, significant, static_cast<int>(decimals.size()));
    // Zero leaves an empty string here, so -0.001 under "0.00" gets no minus sign.
    digits.erase(0, digits.find_first_not_of('0'));
    const bool negative = value < 0 && !digits.empty();
    const size_t width = std::ranges::count(whole, '0') + decimals.size();
    // Padding also ensures that there is a digit for each decimal, which the loop below relies on:
    // 1.5 under "0.0#" goes from "150" to "15", then "1.5".
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');

    size_t shown = decimals.size();
    for (; shown > 0 && decimals[shown - 1] == '#' && digits.back() == '0'; --shown) digits.pop_back();
    if (shown > 0) digits.insert(digits.size() - shown, ".");
    return negative ? "-" + digits : digits;
}

template <class T>
std::string Shortest(T value) {
    // Fixed notation can take over 300 characters for a very large or very small double.
    char text[400];
    // Negative zero compares equal to 0 and so prints without its sign.
    return {text, std::to_chars(text, std::end(text), value == 0 ? T{0} : value, std::chars_format::fixed).ptr};
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars takes no plus. "+-5" keeps its plus and is therefore refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* const last = text.data() + text.size();
    std::from_chars_result read;
    if constexpr (std::is_floating_point_v<T>)
        read = ReadDecimal(text.data(), last, value);
    else
        read = std::from_chars(text.data(), last, value);
    if (read.ec != std::errc() || read.ptr != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

// In the default rounding mode ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
float RoundEven(float value) { return std::nearbyint(value); }
double RoundEven(double value) { return std::nearbyint(value); }

int TruncateToInt(double value) {
    // Converting a double outside int's range is undefined, so it is clamped first: 3e9 gives
    // INT_MAX.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}
int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

// Seven digits hide the noise of widening to double: 0.1f formats as 0.1, not 0.100000001.
std::string FormatNumber(float value, std::string_view pattern) { return Format(value, 7, pattern); }
std::string FormatNumber(double value, std::string_view pattern) { return Format(value, 15, pattern); }
std::string FormatNumber(int value, std::string_view pattern) { return Format(value, 15, pattern); }

std::string ShortestText(float value) { return Shortest(value); }
std::string ShortestText(double value) { return Shortest(value); }

std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }
std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

}  // namespace vf
