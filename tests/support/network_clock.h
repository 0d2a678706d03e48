#pragma once

#include <cstdint>

#include "platform/assets/product_settings.h"
#include "platform/time/time.h"
#include "progress/time/time_manager.h"
#include "support/time_responder.h"

namespace vf {

/// Gives the game the network time that a test asks for. Before that and afterwards there are no time servers.
class NetworkClock {
public:
    NetworkClock() { ProductSettings::Set("time_servers", Value::List()); }
    ~NetworkClock() { ProductSettings::Set("time_servers", Value::List()); }

    /// The next request for the time gets exactly this; later ones run on from it.
    void Set(Date date) {
        ProductSettings::Set("time_servers", Value::List({server.Address()}));
        server.SetReply(TimeResponder::Packet(static_cast<std::uint32_t>(TimeManager::ToMilliseconds(date) / 1000)));
        Time::Advance(TimeManager::requestLimit + 1);
    }

private:
    TimeResponder server;
};

}  // namespace vf
