#pragma once

#include <filesystem>
#include <string>

namespace vf {

template <class T>
class Schema;

/// The system's web browser.
class Browser {
public:
    static void Describe(Schema<Browser>& s);

    /// Opens an http or https address; anything else could start another program, and is logged and refused.
    static bool Open(const std::string& url);
    /// Opens a page that the program ships, by its file address.
    static bool OpenFile(const std::filesystem::path& page);

    /// Without a window, addresses are only recorded.
    static inline bool headless = false;

    /// The address accepted last.
    static inline std::string lastUrl;
};

}  // namespace vf
