#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace vf {

using SqlValue = std::variant<int64_t, double, std::string>;

/// The columns of one result row, as text. NULL reads as empty.
using SqlRow = std::vector<std::string>;

/// An open database, for one thread at a time.
class SqlConnection {
public:
    virtual ~SqlConnection() = default;

    /// Runs and commits one statement, with `values` bound to its "?" marks. Throws std::runtime_error on failure.
    virtual std::vector<SqlRow> Execute(const std::string& statement, const std::vector<SqlValue>& values) = 0;
};

}  // namespace vf
