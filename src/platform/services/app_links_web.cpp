#include <cstdlib>
#include <memory>

#include "platform/services/app_links.h"

// From app_links_web.js: the strings are the caller's to free.
extern "C" char* vf_take_launch_link();
extern "C" char* vf_next_link();

namespace vf {
namespace {

std::string launchLink;

std::optional<std::string> Take(char* text) {
    if (!text) return std::nullopt;
    const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return std::string(text);
}

}  // namespace

// A second tab is a page of its own, which takes the saves over from the first (see data_folder_web.js): there is no
// running game to hand a link to.
bool AppLinks::Start(const std::string& link) {
    const std::string inAddress = Take(vf_take_launch_link()).value_or("");
    launchLink = link.empty() ? inAddress : link;
    return true;
}

const std::string& AppLinks::LaunchLink() { return launchLink; }

std::optional<std::string> AppLinks::Poll() { return Take(vf_next_link()); }

}  // namespace vf
