#pragma once

#include <optional>
#include <string>
#include <string_view>

// Rounding, and numbers as text. Nothing here depends on the device's locale.
namespace vf {

/// The nearest whole number, ties going to the even one.
float RoundEven(float value);
double RoundEven(double value);

/// Drops the fraction. Unlike a cast it is defined everywhere: it saturates, and NaN gives 0.
int TruncateToInt(double value);
inline int RoundToInt(double value) { return TruncateToInt(RoundEven(value)); }
int FloorToInt(double value);
int CeilToInt(double value);

/// Formats by a pattern such as "0", "00.0" or "0.##": each "0" is a digit that is always shown and each "#" a decimal
/// that is shown unless it is a trailing zero. Halves round away from zero, judged on the number's significant digits
/// (7 of a float, 15 of a double), and a result of zero has no sign.
std::string FormatNumber(float value, std::string_view pattern);
std::string FormatNumber(double value, std::string_view pattern);
std::string FormatNumber(int value, std::string_view pattern);

/// The shortest plain decimal text that reads back as the same number: "0.1", "120".
std::string ShortestText(float value);
std::string ShortestText(double value);

/// The whole text must be the number, but for surrounding white space. Infinities and NaN are refused.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<int> ParseInt(std::string_view text);

}  // namespace vf
