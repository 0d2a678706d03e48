/*
 * Counts connections per address and in total, and lists the idle ones oldest first, both for the
 * table and for each address. Admit hands out a Seat, which moves itself in and out of those lists
 * and gives back its place when destroyed. One mutex guards it all, and the private helpers expect
 * the caller to hold it.
 */
#include "host/connection_table.h"

#include <utility>

namespace vf::host {

// The moved-from seat loses its table, so its destructor gives nothing back.
ConnectionTable::Seat::Seat(Seat&& other) noexcept
    : table(std::exchange(other.table, nullptr)),
      client(other.client),
      waiting(std::exchange(other.waiting, std::nullopt)),
      close(std::move(other.close)) {}

ConnectionTable::Seat::~Seat() {
    if (!table) return;
    const std::lock_guard guard(table->lock);
    Leave();
    --table->open;
    --client->second.open;
    // Comes last, since it may erase the client entry that the lines above use.
    table->Forget(client);
}

void ConnectionTable::Seat::Stand() {
    const std::lock_guard guard(table->lock);
    Leave();
}

void ConnectionTable::Seat::Sit() {
    const std::lock_guard guard(table->lock);
    Leave();
    waiting = table->Wait(client, close);
}

void ConnectionTable::Seat::Leave() {
    if (!waiting) return;
    const auto waiter = *std::exchange(waiting, std::nullopt);
    // An evicted waiter has already left its client's list and sits in another of the table's
    // lists, so it must be erased from there alone.
    if (waiter->closing) {
        table->closing.erase(waiter);
    } else {
        client->second.waiting.erase(waiter->inClient);
        table->waiting.erase(waiter);
    }
}

std::optional<ConnectionTable::Seat> ConnectionTable::Admit(const std::string& address, std::function<void()> close) {
    const std::lock_guard guard(lock);
    const auto client = clients.try_emplace(address).first;
    // The closed connection leaves its seat a moment later, on its own thread; until then the table holds one more.
    const bool shareTaken = client->second.open >= perAddress;
    // The address's share comes first: with a share of 10, an eleventh connection replaces one of
    // its own even when the table has room.
    if (shareTaken || open >= capacity) {
        const auto& idle = client->second.waiting;
        if (shareTaken ? idle.empty() : waiting.empty()) {
            // The lookup above may have just made an entry for an address with no connections.
            Forget(client);
            return std::nullopt;
        }
        Evict(shareTaken ? idle.front() : waiting.begin());
    }
    ++open;
    ++client->second.open;
    return Seat(*this, client, Wait(client, close), close);
}

void ConnectionTable::Evict(Waiting::iterator waiter) {
    // Runs under the lock, so the callback must not call back into the table.
    waiter->close();
    waiter->closing = true;
    waiter->client->second.waiting.erase(waiter->inClient);
    // Splicing keeps the seat's iterator valid, and takes the waiter out of reach of a second
    // eviction.
    closing.splice(closing.end(), waiting, waiter);
}

ConnectionTable::Waiting::iterator ConnectionTable::Wait(Clients::iterator client, std::function<void()> close) {
    const auto waiter = waiting.insert(waiting.end(), {std::move(close), client, {}});
    waiter->inClient = client->second.waiting.insert(client->second.waiting.end(), waiter);
    return waiter;
}

void ConnectionTable::Forget(Clients::iterator client) {
    if (client->second.open == 0) clients.erase(client);
}

void ConnectionTable::CloseWaiting() {
    const std::lock_guard guard(lock);
    for (const Waiter& waiter : waiting) waiter.close();
}

// Includes evicted connections until their seats are destroyed.
size_t ConnectionTable::Open() const {
    const std::lock_guard guard(lock);
    return open;
}

}  // namespace vf::host
