#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace vf::host {

/// The open connections: how many there are, whose they are, and which of them are idle (waiting for a request, or
/// sent a body too slowly to count as at work), oldest first. A client that opens connections and does nothing with
/// them then costs a seat that the next client can take from it, not a refusal; and one client address holds no more
/// than its share of the seats, so a crowd from one address leaves room for everyone else.
class ConnectionTable {
    struct Client;
    struct Waiter;
    using Waiting = std::list<Waiter>;
    using Clients = std::map<std::string, Client>;

    struct Client {
        size_t open = 0;
        std::list<Waiting::iterator> waiting;  ///< This address's idle connections, oldest first.
    };
    struct Waiter {
        std::function<void()> close;
        Clients::iterator client;
        std::list<Waiting::iterator>::iterator inClient;
        bool closing = false;
    };

public:
    /// One connection's place, given up when it is destroyed.
    class Seat {
    public:
        Seat(ConnectionTable& table, Clients::iterator client, Waiting::iterator waiting, std::function<void()> close)
            : table(&table), client(client), waiting(waiting), close(std::move(close)) {}
        Seat(Seat&& other) noexcept;
        Seat& operator=(Seat&&) = delete;
        ~Seat();

        /// The connection is at work: the request has arrived, or its body is arriving fast enough. It is not closed to
        /// make room.
        void Stand();

        /// The connection is idle, as the newest of those that are.
        void Sit();

    private:
        void Leave();

        ConnectionTable* table;
        Clients::iterator client;
        std::optional<Waiting::iterator> waiting;
        std::function<void()> close;
    };

    /// Holds `capacity` connections, at most `perAddress` of them from any one client address.
    ConnectionTable(size_t capacity, size_t perAddress) : capacity(capacity), perAddress(perAddress) {}

    /// Seats a new idle connection from the address; `close` ends it, from any thread, when its seat is needed. When
    /// the address has its share, this closes that address's connection that has been idle longest; when the table is
    /// full, the one of any address. It gives nothing when no such connection is idle.
    std::optional<Seat> Admit(const std::string& address, std::function<void()> close);

    /// Closes every idle connection, as the host stops.
    void CloseWaiting();

    size_t Open() const;

private:
    void Evict(Waiting::iterator waiter);
    Waiting::iterator Wait(Clients::iterator client, std::function<void()> close);
    void Forget(Clients::iterator client);

    const size_t capacity;
    const size_t perAddress;
    mutable std::mutex lock;
    size_t open = 0;
    Clients clients;
    Waiting waiting;
    Waiting closing;  ///< Closed to make room, and not yet gone.
};

}  // namespace vf::host
