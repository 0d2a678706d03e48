/*
 * Parses the semicolon-separated score payloads and the event dates that links carry. Numbers must
 * fill their whole field, and one bad record rejects the entire list, so a caller never merges
 * half a link. `ReadArcadeTime` expects the bare payload, while `ReadArcadeScores` expects it with
 * the mode in front, which shifts its fields by one.
 */
#include "progress/links/payloads.h"

#include <charconv>
#include <span>

#include "platform/base/numbers.h"
#include "platform/base/strings.h"

namespace vf {
namespace {

constexpr std::pair<std::string_view, Grade> kArcadeGrades[] = {{"F", Grade::F}, {"D", Grade::D},  {"C", Grade::C},
                                                                {"B", Grade::B}, {"A", Grade::A},  {"AA", Grade::AA},
                                                                {"S", Grade::S}, {"SS", Grade::SS}};

// Rejects empty text, overflow and trailing characters: "12x" gives nothing, not 12.
template <class T>
std::optional<T> ReadWhole(std::string_view text, int base) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

Grade ReadGrade(std::string_view letters) {
    for (const auto& [name, grade] : kArcadeGrades)
        if (name == letters) return grade;
    // Unknown letters do not reject the record.
    return Grade::NONE;
}

/// Name, grade, score, the difficulty unless it is a course, and style.
std::optional<ArcadeScore> ReadScore(std::span<const std::string_view> fields, bool course) {
    const auto score = ParseInt(fields[2]), style = ParseInt(fields.back());
    const auto difficulty = course ? 0 : ParseInt(fields[3]);
    // The difficulty must be a single digit, because it becomes the last character of the key and
    // is cut off again there for the upload.
    if (!score || !style || !difficulty || *difficulty < 0 || *difficulty > 9) return std::nullopt;
    const std::string name(fields[0]);
    // A chart "rise" at difficulty 3 gets the key "rise3"; a course "rise" gets "courserise".
    return ArcadeScore{course ? std::string(kCourse) + name : name + std::to_string(*difficulty),
                       {.Score = *score, .Grade = ReadGrade(fields[1]), .Style = *style}};
}

}  // namespace

std::optional<int64_t> ReadArcadeTime(std::string_view payload) {
    const auto fields = Split(payload, ';');
    return fields.size() > 1 ? ReadWhole<int64_t>(Trim(fields[1]), 10) : std::nullopt;
}

std::optional<std::vector<ArcadeScore>> ReadArcadeScores(std::string_view logged) {
    // The mode, the payload's first field and its time come before the records.
    constexpr size_t kFirstRecord = 3;
    const auto fields = Split(logged, ';');
    const bool course = fields[0] == kCourse;
    if (!course && fields[0] != "freeplay") return std::nullopt;

    const size_t width = course ? 4 : 5;
    std::vector<ArcadeScore> scores;
    for (size_t first = kFirstRecord; first < fields.size(); first += width) {
        // A record cut short rejects the list: a course log of 8 fields has one record at 3 to 6
        // and a lone field at 7. A log without records gives an empty list instead.
        auto score = first + width <= fields.size() ? ReadScore({&fields[first], width}, course) : std::nullopt;
        if (!score) return std::nullopt;
        scores.push_back(std::move(*score));
    }
    return scores;
}

std::optional<Date> ReadEventDate(std::string_view hexadecimal) {
    using namespace std::chrono;
    // `std::from_chars` does not accept the prefix.
    if (hexadecimal.starts_with("0x") || hexadecimal.starts_with("0X")) hexadecimal.remove_prefix(2);
    const auto number = ReadWhole<uint32_t>(hexadecimal, 16);
    // The month is bounded before the conversion, as `std::chrono::month` does not keep large
    // values.
    if (!number || *number / 1'000'000 > 12) return std::nullopt;
    // "BAF378" is 12252024: month 12, day 1225 % 100 = 25, year 2024.
    const auto date =
        year(static_cast<int>(*number % 10'000)) / month(*number / 1'000'000) / day(*number / 10'000 % 100);
    return date.ok() ? std::optional<Date>(sys_days(date)) : std::nullopt;
}

}  // namespace vf
