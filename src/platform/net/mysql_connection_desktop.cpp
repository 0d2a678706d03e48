/*
 * Runs SQL over one blocking connection with prepared statements. Execute takes the statement for
 * a text from a cache or prepares it, binds the values, runs it and hands it to FetchRows, which
 * reads all the rows as text. Bindings are raw pointers, so the values, cells and strings behind
 * them must stay put until the library is done with them. A failing library call becomes an
 * exception that carries the library's own message.
 */
#include "platform/net/mysql_connection.h"

#include <array>
#include <map>
#include <new>
#include <stdexcept>
#include <vector>

#include <mysql.h>

#include "platform/base/owned.h"

namespace vf {
namespace {

using PreparedStatement = Owned<MYSQL_STMT, mysql_stmt_close>;

void Check(MYSQL_STMT* statement, int status) {
    if (status != 0) throw std::runtime_error(mysql_stmt_error(statement));
}

// The binding points at the value itself, so it must not be given a temporary. The cast is there
// because the library uses one struct both for sending and for receiving.
MYSQL_BIND Binding(const int64_t& value) {
    return {.buffer = const_cast<int64_t*>(&value), .buffer_type = MYSQL_TYPE_LONGLONG};
}

MYSQL_BIND Binding(const double& value) {
    return {.buffer = const_cast<double*>(&value), .buffer_type = MYSQL_TYPE_DOUBLE};
}

MYSQL_BIND Binding(const std::string& text) {
    return {.buffer = const_cast<char*>(text.data()), .buffer_length = text.size(), .buffer_type = MYSQL_TYPE_STRING};
}

/// Where a column of the current row arrives. It is roomy enough for any number; a longer text is fetched again.
struct Cell {
    std::array<char, 256> start;
    unsigned long length = 0;
    my_bool isNull = false;

    // The library writes through these pointers at each fetch, so the cell must not move once it
    // is bound.
    MYSQL_BIND Target() {
        return {.length = &length,
                .is_null = &isNull,
                .buffer = start.data(),
                .buffer_length = start.size(),
                .buffer_type = MYSQL_TYPE_STRING};
    }

    std::string Text(MYSQL_STMT* statement, unsigned column) const {
        // NULL and an empty text both come out as "".
        if (isNull) return "";
        // `length` is the full length even when the buffer took less. A text of 256 bytes is
        // complete in `start`; one of 300 is fetched again into a string of that size.
        if (length <= start.size()) return {start.data(), length};
        std::string whole(length, '\0');
        MYSQL_BIND target = Binding(whole);
        Check(statement, mysql_stmt_fetch_column(statement, &target, column, 0));
        return whole;
    }
};

std::vector<SqlRow> FetchRows(MYSQL_STMT* statement) {
    std::vector<Cell> cells(mysql_stmt_field_count(statement));
    // A statement that yields no columns, such as an INSERT, has nothing to bind or fetch.
    if (cells.empty()) return {};
    std::vector<MYSQL_BIND> targets(cells.size());
    for (size_t column = 0; column < cells.size(); ++column) targets[column] = cells[column].Target();
    Check(statement, mysql_stmt_bind_result(statement, targets.data()));

    std::vector<SqlRow> rows;
    // The rows come straight from the server without being stored first, so reading on to
    // MYSQL_NO_DATA is what frees the connection for the next statement.
    for (int status; (status = mysql_stmt_fetch(statement)) != MYSQL_NO_DATA;) {
        // Truncation is no failure here: it says that some text outgrew its cell, and Cell::Text
        // fetches that one whole.
        if (status != MYSQL_DATA_TRUNCATED) Check(statement, status);
        SqlRow& row = rows.emplace_back();
        for (size_t column = 0; column < cells.size(); ++column) row.push_back(cells[column].Text(statement, column));
    }
    return rows;
}

class MySqlConnection : public SqlConnection {
public:
    explicit MySqlConnection(const MySqlSettings& settings) {
        if (!link) throw std::bad_alloc();
        const unsigned seconds = settings.commandTimeout.count();
        // These options take effect when the connection is made, so they are all set before
        // mysql_real_connect.
        for (const mysql_option timeout : {MYSQL_OPT_CONNECT_TIMEOUT, MYSQL_OPT_READ_TIMEOUT, MYSQL_OPT_WRITE_TIMEOUT})
            mysql_options(link.get(), timeout, &seconds);
        const unsigned tcp = MYSQL_PROTOCOL_TCP;
        mysql_options(link.get(), MYSQL_OPT_PROTOCOL, &tcp);
        const unsigned never = 0;  // Or the server could ask for this machine's files.
        mysql_options(link.get(), MYSQL_OPT_LOCAL_INFILE, &never);
        mysql_options(link.get(), MYSQL_SET_CHARSET_NAME, settings.charset.c_str());

        // mysql_autocommit runs only once the connection stands, and returns nonzero on failure.
        // Either way the message is copied into the exception before `link` is closed.
        if (!mysql_real_connect(link.get(), settings.server.host.c_str(), settings.user.c_str(),
                                settings.password.c_str(), settings.database.c_str(), settings.server.port, nullptr,
                                0) ||
            mysql_autocommit(link.get(), true))
            throw std::runtime_error(mysql_error(link.get()));
    }

    std::vector<SqlRow> Execute(const std::string& text, const std::vector<SqlValue>& values) override {
        MYSQL_STMT* statement = Prepared(text);
        // The library reads as many bindings as the statement has placeholders, whatever the
        // array's size, so a shorter list would be read past its end.
        if (mysql_stmt_param_count(statement) != values.size())
            throw std::runtime_error("The statement has another number of values");
        std::vector<MYSQL_BIND> bindings(values.size());
        // The visitor takes the value by reference, so that the binding points into `values` and
        // not at a copy that is gone before the statement runs.
        for (size_t i = 0; i < values.size(); ++i)
            bindings[i] = std::visit([](const auto& value) { return Binding(value); }, values[i]);
        if (!values.empty()) Check(statement, mysql_stmt_bind_param(statement, bindings.data()));
        Check(statement, mysql_stmt_execute(statement));
        return FetchRows(statement);
    }

private:
    // Statements stay prepared, keyed by their exact text, until the connection closes. Data that
    // varies belongs in the values, since each new text adds a statement. One that fails to
    // prepare is closed and not kept.
    MYSQL_STMT* Prepared(const std::string& text) {
        if (const auto known = statements.find(text); known != statements.end()) return known->second.get();
        PreparedStatement statement(mysql_stmt_init(link.get()));
        if (!statement) throw std::bad_alloc();
        Check(statement.get(), mysql_stmt_prepare(statement.get(), text.data(), text.size()));
        return statements.emplace(text, std::move(statement)).first->second.get();
    }

    Owned<MYSQL, mysql_close> link{mysql_init(nullptr)};
    // Declared after `link`, so the statements are closed while their connection is still open.
    std::map<std::string, PreparedStatement> statements;
};

}  // namespace

std::unique_ptr<SqlConnection> ConnectToMySql(const MySqlSettings& settings) {
    if (!Network::enabled) throw std::runtime_error("The network is turned off");
    return std::make_unique<MySqlConnection>(settings);
}

}  // namespace vf
