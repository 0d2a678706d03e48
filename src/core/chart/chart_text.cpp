/*
 * Splits a chart text into lines, hides those touched by block comments, and turns fields into
 * numbers. Next moves the cursor through TakeLine, and the other methods look at the current line
 * or at a field taken from it. Failures go through Fail, which throws with the song and the
 * current line number. Lines and fields are views into the caller's text, which must outlive the
 * ChartText and whatever was taken from it.
 */
#include "core/chart/chart_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include <fmt/core.h>

#include "platform/base/decimal.h"
#include "platform/base/numbers.h"
#include "platform/base/strings.h"

namespace vf {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// For the log, by `ChartFault`; "{}" takes the subject.
constexpr std::array<std::string_view, 6> kFaultWords = {
    "'{}' is not a finite number",     "'{}' is too large",     "'{}' is not a whole number",
    "a tempo must be above 0, not {}", "there is no column {}", "there is no note {} to link"};

bool IsSign(char c) { return c == '-' || c == '+'; }

/// Removes the one sign that a number may have, and says whether it was negative.
bool TakeSign(std::string_view& text) {
    // A single character is left alone, so a lone sign is later turned away as no number.
    if (text.size() < 2) return false;
    const char first = text.front();
    const char last = text.back();
    const bool inParentheses = first == '(' && last == ')';
    if (inParentheses || IsSign(first)) text.remove_prefix(1);
    // "(5)", "5-" and "-5" all leave "5" and count as negative. From "-5-" only the front sign
    // goes, and the one left behind makes the parse fail.
    if (inParentheses || (!IsSign(first) && IsSign(last))) text.remove_suffix(1);
    return inParentheses || (IsSign(first) ? first : last) == '-';
}

std::string WithoutThousandsSeparators(std::string_view text) {
    std::string digits(text);
    // Commas are dropped only before the point or exponent: "1,234.5" becomes "1234.5", while
    // "1.2,3" keeps its comma and is refused.
    const auto wholeEnd = digits.begin() + static_cast<int>(std::min(text.find_first_of(".eE"), text.size()));
    digits.erase(std::remove(digits.begin(), wholeEnd, ','), wholeEnd);
    return digits;
}

}  // namespace

// The fault's value is the index into kFaultWords, so the two must keep the same order. The words
// are picked at run time, hence fmt::runtime. `subject` is copied into the exception, which may
// outlive the text.
ChartFormatError::ChartFormatError(std::string_view songId, int line, ChartFault fault, std::string_view subject)
    : std::runtime_error(fmt::format("Chart of {}, line {}: {}", songId, line,
                                     fmt::format(fmt::runtime(kFaultWords[static_cast<int>(fault)]), subject))),
      line(line),
      fault(fault),
      subject(subject) {}

std::optional<double> ParseChartDecimal(std::string_view text) {
    text = Trim(text);
    const bool negative = TakeSign(text);
    // This also turns away a second sign, and the words for infinity and not-a-number.
    if (text.find_first_of("0123456789.") != 0) return std::nullopt;

    const std::string digits = WithoutThousandsSeparators(text);
    const char* const end = digits.data() + digits.size();
    double value = 0;
    const auto result = ReadDecimal(digits.data(), end, value);
    // The whole field must be used up, so "12x" is refused and not read as 12.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return negative ? -value : value;
}

ChartText::ChartText(std::string_view text, std::string_view songId) : rest(text), songId(songId) {
    // Left in place, the mark would stop the first line from matching any key.
    if (rest.starts_with(kByteOrderMark)) rest.remove_prefix(kByteOrderMark.size());
}

bool ChartText::Next() {
    bool inComment = false;
    while (!rest.empty()) {
        TakeLine();
        // A line with any part of a block comment is skipped whole, including text before or after
        // the comment. Skipped lines still count towards LineNumber. A comment that is never
        // closed hides the rest of the text.
        if (!inComment && line.find("/*") == std::string_view::npos) return true;
        inComment = line.find("*/") == std::string_view::npos;
    }
    return false;
}

void ChartText::TakeLine() {
    const auto end = std::find_if(rest.begin(), rest.end(), [](char c) { return c == '\n' || c == '\r'; });
    line = {rest.begin(), end};
    rest.remove_prefix(line.size());
    // Takes "\r\n" as one line end, since counting it as two would throw off the line numbers in
    // errors. At the end of the text there is nothing left to remove.
    rest.remove_prefix(rest.starts_with("\r\n") ? 2 : rest.empty() ? 0 : 1);
    ++lineNumber;
}

std::optional<std::string_view> ChartText::After(std::string_view key) const {
    if (line.size() <= key.size() || !line.starts_with(key)) return std::nullopt;
    return line.substr(key.size());
}

std::optional<std::string_view> ChartText::OpensChart() const {
    const auto heading = After("//CHART - ");
    if (!heading) return std::nullopt;
    // "//CHART - hd Hard" gives "hd"; without a blank the whole heading is the id.
    return heading->substr(0, heading->find(' '));
}

bool ChartText::ClosesChart() const { return line.find("//END CHART") != std::string_view::npos; }

float ChartText::Decimal(std::string_view field) const {
    const double value = LongDecimal(field);
    // Checked before the cast, as "1e39" fits a double but not a float, and that conversion would
    // be undefined.
    if (std::abs(value) > std::numeric_limits<float>::max()) Fail(ChartFault::TooLarge, field);
    return static_cast<float>(value);
}

double ChartText::LongDecimal(std::string_view field) const {
    const auto value = ParseChartDecimal(field);
    if (!value) Fail(ChartFault::NotANumber, field);
    return *value;
}

int ChartText::Integer(std::string_view field) const {
    const auto value = ParseInt(field);
    if (!value) Fail(ChartFault::NotWhole, field);
    return *value;
}

void ChartText::Fail(ChartFault fault, std::string_view subject) const {
    throw ChartFormatError(songId, lineNumber, fault, subject);
}

}  // namespace vf
