#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vf {

/// What a line of a chart text gets wrong.
enum class ChartFault { NotANumber, TooLarge, NotWhole, TempoNotAbove0, NoSuchColumn, NoSuchNote };

/// A chart text that cannot be loaded. The message names the song and the line.
class ChartFormatError : public std::runtime_error {
public:
    /// `subject` is what the line holds at fault: a field, a tempo, a column or a link.
    ChartFormatError(std::string_view songId, int line, ChartFault fault, std::string_view subject);

    /// Counted from 1.
    int Line() const { return line; }
    ChartFault Fault() const { return fault; }
    const std::string& Subject() const { return subject; }

private:
    int line;
    ChartFault fault;
    std::string subject;
};

/// Reads a finite decimal as charters write them, whatever the locale: with blanks around it, a sign before or after it
/// or parentheses for a negative, thousands separators and an exponent.
std::optional<double> ParseChartDecimal(std::string_view text);

/// Walks the lines of a chart text that lie outside block comments, and reads the numbers on them.
class ChartText {
public:
    ChartText(std::string_view text, std::string_view songId);

    /// Moves on to the next line; false after the last.
    bool Next();

    std::string_view Line() const { return line; }
    int LineNumber() const { return lineNumber; }

    /// The rest of a line that begins with `key`. A key with nothing after it does not count.
    std::optional<std::string_view> After(std::string_view key) const;

    /// The id of the chart whose block this line opens.
    std::optional<std::string_view> OpensChart() const;
    bool ClosesChart() const;

    /// These throw a `ChartFormatError` for the current line when the field holds no such number.
    float Decimal(std::string_view field) const;
    double LongDecimal(std::string_view field) const;
    int Integer(std::string_view field) const;

    [[noreturn]] void Fail(ChartFault fault, std::string_view subject) const;

private:
    void TakeLine();

    std::string_view rest;
    std::string_view songId;
    std::string_view line;
    int lineNumber = 0;
};

}  // namespace vf
