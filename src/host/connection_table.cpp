#include "host/connection_table.h"

#include <utility>

namespace vf::host {

ConnectionTable::Seat::Seat(Seat&& other) noexcept
    : table(std::exchange(other.table, nullptr)),
      waiting(std::exchange(other.waiting, std::nullopt)),
      close(std::move(other.close)) {}

ConnectionTable::Seat::~Seat() {
    if (!table) return;
    const std::lock_guard guard(table->lock);
    Leave();
    --table->open;
}

void ConnectionTable::Seat::Stand() {
    const std::lock_guard guard(table->lock);
    Leave();
}

void ConnectionTable::Seat::Sit() {
    const std::lock_guard guard(table->lock);
    Leave();
    waiting = table->waiting.insert(table->waiting.end(), {close});
}

void ConnectionTable::Seat::Leave() {
    if (!waiting) return;
    const auto waiter = *std::exchange(waiting, std::nullopt);
    (waiter->closing ? table->closing : table->waiting).erase(waiter);
}

std::optional<ConnectionTable::Seat> ConnectionTable::Admit(std::function<void()> close) {
    const std::lock_guard guard(lock);
    // The closed connection leaves its seat a moment later, on its own thread; until then the table holds one more.
    if (open >= capacity) {
        if (waiting.empty()) return std::nullopt;
        waiting.front().close();
        waiting.front().closing = true;
        closing.splice(closing.end(), waiting, waiting.begin());
    }
    ++open;
    return Seat(*this, waiting.insert(waiting.end(), {close}), close);
}

void ConnectionTable::CloseWaiting() {
    const std::lock_guard guard(lock);
    for (const Waiter& waiter : waiting) waiter.close();
}

size_t ConnectionTable::Open() const {
    const std::lock_guard guard(lock);
    return open;
}

}  // namespace vf::host
