#pragma once

#include <charconv>

namespace vf {

/// std::from_chars for float and double, also where the standard library has none for them (the web's): the same text
/// read to the same correctly rounded value, with the same end and error.
std::from_chars_result ReadDecimal(const char* first, const char* last, double& value,
                                   std::chars_format format = std::chars_format::general);
std::from_chars_result ReadDecimal(const char* first, const char* last, float& value,
                                   std::chars_format format = std::chars_format::general);

/// What ReadDecimal falls back on, through the C library's strtod in the C locale. Only decimal formats (no hex).
std::from_chars_result ReadDecimalWithoutCharconv(const char* first, const char* last, double& value,
                                                  std::chars_format format);
std::from_chars_result ReadDecimalWithoutCharconv(const char* first, const char* last, float& value,
                                                  std::chars_format format);

}  // namespace vf
