#include "platform/net/network.h"

#include <emscripten/em_js.h>

// The browser's own flag: false only when the device is on no network at all.
EM_JS(int, vf_browser_online, (), { return navigator.onLine ? 1 : 0; });

namespace vf {

bool Network::CanReach(const std::string& host) { return enabled && (IsLoopback(host) || vf_browser_online()); }

}  // namespace vf
