/*
 * Handles links on the desktop through one InstanceLock: the process that holds it keeps its
 * launch link and polls for later ones, while another hands its link over and gets false.
 */
#include "platform/services/app_links.h"

#include "platform/base/log.h"
#include "platform/services/instance_lock.h"
#include "platform/storage/files.h"

namespace vf {
namespace {

// Empty until Start, and until then Poll gives nothing.
std::optional<InstanceLock> instanceLock;
std::string launchLink;

}  // namespace

bool AppLinks::Start(const std::string& link) {
    if (instanceLock.emplace(DataFolder()).Held()) {
        launchLink = link;
        return true;
    }
    Log::Info("The game is already running on {}", DataFolder().string());
    if (!link.empty() && !instanceLock->HandOver(link)) Log::Error("The running game did not take the link");
    return false;
}

const std::string& AppLinks::LaunchLink() { return launchLink; }

std::optional<std::string> AppLinks::Poll() { return instanceLock ? instanceLock->Receive() : std::nullopt; }

}  // namespace vf
