/*
 * Parses the story map's tab-separated tables into records, one for each line. `RowsOf` cuts up
 * the text, and each loader picks its columns by position through `Row`, whose `Fail` ends the
 * whole load with the table's name and the line number. A row's fields are views into the table's
 * text, so that text must outlive the rows; the records own copies.
 */
#include "story/map/story_tables.h"

#include <fmt/core.h>

#include "platform/base/numbers.h"
#include "platform/base/strings.h"
#include "platform/reflect/value.h"

namespace vf {
namespace {

struct Row {
    std::string Text(size_t field) const {
        if (field >= fields.size()) Fail("it has too few fields");
        return std::string(fields[field]);
    }

    // A `#` and a written-out `\n` both become a line break, so `one#two\nthree` gives three
    // lines.
    std::string Lines(size_t field) const { return Replace(Replace(Text(field), "#", "\n"), "\\n", "\n"); }

    int Integer(size_t field) const {
        const std::optional<int> number = ParseInt(Text(field));
        if (!number) Fail("a folder level is not a whole number");
        return *number;
    }

    template <class Record>
    void AddTo(std::map<std::string, Record>& records, Record record) const {
        // `emplace` keeps an existing record, so without this check a repeated key would silently
        // drop the later row.
        if (!records.emplace(Text(0), std::move(record)).second) Fail("its key is used already");
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        throw LoadError(fmt::format("line {} of the {} table: {}", line, table, problem));
    }

    std::string_view table;
    size_t line;
    std::vector<std::string_view> fields;
};

std::vector<Row> RowsOf(std::string_view text, std::string_view table) {
    std::vector<Row> rows;
    // The size is read before the row is added, so the first line is number 1.
    for (const std::string_view line : Split(text, '\n')) rows.push_back({table, rows.size() + 1, Split(line, '\t')});
    return rows;
}

}  // namespace

std::map<std::string, ChapterData> LoadChapterData(std::string_view table) {
    std::map<std::string, ChapterData> chapters;
    for (const Row& row : RowsOf(table, "chapter")) {
        // Columns 2 to 5 hold the levels. The highest column read is 10, so a row needs at least
        // eleven fields; further ones are ignored.
        const FolderLevels levels = {row.Integer(2), row.Integer(3), row.Integer(4), row.Integer(5)};
        row.AddTo(chapters,
                  {row.Text(1), levels, row.Lines(6), row.Lines(7), row.Lines(8), row.Lines(9), row.Text(10)});
    }
    return chapters;
}

std::map<std::string, AreaData> LoadAreaData(std::string_view table) {
    std::map<std::string, AreaData> areas;
    for (const Row& row : RowsOf(table, "area"))
        row.AddTo(areas, {row.Text(1), row.Text(2), row.Lines(3), row.Lines(4)});
    return areas;
}

std::vector<LostData> LoadLostData(std::string_view table) {
    std::vector<LostData> pieces;
    // No key is checked here: pieces keep the table's order, and repeated lines stay separate.
    for (const Row& row : RowsOf(table, "lost data"))
        pieces.push_back({row.Text(0), row.Text(1), row.Text(2), row.Text(3)});
    return pieces;
}

}  // namespace vf
