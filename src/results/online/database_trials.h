#pragma once

#include <string>

#include "platform/scene/component.h"

namespace vf {

/// Runs one statement straight against a database server when its scene starts, for trying a server out. A password
/// that the scene leaves empty is taken from the environment's VERSEFALL_DB_PASSWORD.
class DatabaseTrial : public Component {
public:
    static void Describe(Schema<DatabaseTrial>& s);

protected:
    /// Connects, runs `query`, closes the connection and logs any failure. With `logRows` it logs what was read.
    void Run(const std::string& server, bool logRows) const;
    /// The middle of the `connectionString`, which gives the settings in the form that database tools take.
    std::string AccountText() const;

    std::string host, database, user, password, charset = "utf8mb4", query;
    bool pooling = true;
};

/// Logs the first columns of each row of its query.
class Read final : public DatabaseTrial {
public:
    static void Describe(Schema<Read>& s);

private:
    void OnStart() override { Run(port.empty() ? host : host + ":" + port, true); }

    std::string port;
};

/// Executes its statement. `host` may be "host:port".
class Write final : public DatabaseTrial {
public:
    static void Describe(Schema<Write>& s);

private:
    void OnStart() override { Run(host, false); }
};

}  // namespace vf
