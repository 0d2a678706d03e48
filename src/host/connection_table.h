#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <utility>

namespace vf::host {

/// The open connections: how many there are, and which of them still wait for their request, oldest first. A client
/// that opens connections and sends nothing then costs a seat that the next client can take from it, not a refusal.
class ConnectionTable {
    struct Waiter {
        std::function<void()> close;
        bool closing = false;
    };
    using Waiting = std::list<Waiter>;

public:
    /// One connection's place, given up when it is destroyed.
    class Seat {
    public:
        Seat(ConnectionTable& table, Waiting::iterator waiting, std::function<void()> close)
            : table(&table), waiting(waiting), close(std::move(close)) {}
        Seat(Seat&& other) noexcept;
        Seat& operator=(Seat&&) = delete;
        ~Seat();

        /// The request has arrived: from now on the connection is at work and is not closed to make room.
        void Stand();

        /// The connection waits for another request, as the newest of those that wait.
        void Sit();

    private:
        void Leave();

        ConnectionTable* table;
        std::optional<Waiting::iterator> waiting;
        std::function<void()> close;
    };

    explicit ConnectionTable(size_t capacity) : capacity(capacity) {}

    /// Seats a new connection that waits for its request; `close` ends it, from any thread, when its seat is needed.
    /// When the table is full this closes the connection that has waited longest, and gives nothing when none waits.
    std::optional<Seat> Admit(std::function<void()> close);

    /// Closes every connection that still waits, as the host stops.
    void CloseWaiting();

    size_t Open() const;

private:
    const size_t capacity;
    mutable std::mutex lock;
    size_t open = 0;
    Waiting waiting;
    Waiting closing;  ///< Closed to make room, and not yet gone.
};

}  // namespace vf::host
