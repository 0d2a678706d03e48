#pragma once

#include <memory>
#include <string>

#include "host/site.h"
#include "host/store.h"
#include "platform/base/file_descriptor.h"

namespace vf::host {

/// The share of its connections that a host lets one client address hold, unless told otherwise: a household or an
/// office behind one address plays, and one client alone cannot fill the host.
constexpr double kDefaultAddressShare = 0.25;

/// The five endpoints over a store, the clock, and the game for the web when there is a site. Destroying it stops
/// listening and completes the requests under way.
class WebHost {
public:
    /// `addressShare` is the share of the connections, from 0 to 1, that one client address may hold.
    explicit WebHost(Store& store, Site* site = nullptr, double addressShare = kDefaultAddressShare);
    ~WebHost();

    /// Starts serving in the background and returns the port, which the system picks when `port` is 0. Throws when the
    /// address cannot be listened on.
    int Listen(const std::string& address, int port);

    /// Answers the one request of a connection.
    void Serve(FileDescriptor connection);

private:
    class Server;
    std::unique_ptr<Server> server;
};

}  // namespace vf::host
