// The page that storage_test.py drives. Each load reads the count that the last one saved, says what it found, and
// saves the next count; a save is large, so that a sync that kept only a part of one would show.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <string>

#include "platform/services/app_links.h"
#include "platform/services/browser.h"
#include "platform/services/local_account.h"
#include "platform/storage/files.h"

namespace vf {
namespace {

constexpr size_t kSaveBytes = 4 << 20;

std::string SaveOf(int count) {
    const std::string head = std::to_string(count) + "\n";
    return head + std::string(kSaveBytes - head.size(), static_cast<char>('a' + count % 26));
}

/// The count in a save, or -1 when there is none; a save that is not one that SaveOf made is "broken".
std::string Found(const std::optional<std::string>& bytes, int& count) {
    count = -1;
    if (!bytes) return "none";
    count = std::atoi(bytes->c_str());
    return *bytes == SaveOf(count) ? "whole" : "broken";
}

void PollLinks() {
    while (const auto link = AppLinks::Poll()) std::printf("link %s\n", link->c_str());
}

}  // namespace
}  // namespace vf

/// What a tab that another has taken over might still do: it writes in memory, but must store nothing.
extern "C" void WriteStaleSave() { vf::ReplaceFile(vf::DataFolder() / "count.save", vf::SaveOf(1000)); }

int main() {
    using namespace vf;
    const std::filesystem::path save = DataFolder() / "count.save";
    int count;
    const std::string found = Found(ReadFile(save), count);
    AppLinks::Start("");
    const std::string token = LocalAccount::RequestIdToken().value_or("none");
    ReplaceFile(save, SaveOf(count + 1));
    std::printf("loaded %s %d in %s link=%s token=%s\n", found.c_str(), count, DataFolder().c_str(),
                AppLinks::LaunchLink().c_str(), token.c_str());
    emscripten_set_main_loop(PollLinks, 10, false);
}

/// Takes the save away as the game may: removed (0), as when the player deletes the saves, or renamed (1), as an
/// unreadable one is set aside.
extern "C" void TakeSaveAway(int how) {
    const std::filesystem::path save = vf::DataFolder() / "count.save";
    if (how == 0) std::filesystem::remove(save);
    if (how == 1) std::filesystem::rename(save, std::filesystem::path(save) += ".unreadable");
}

/// Opens an address (0), one of the pages that the site serves (1), as the title's links do, or a file elsewhere (2),
/// which is refused.
extern "C" void OpenPage(int which) {
    const std::filesystem::path page = "/game/assets/pages/news en.html";
    std::filesystem::create_directories(page.parent_path());
    vf::ReplaceFile(page, "<p>News</p>");
    if (which == 0) vf::Browser::Open("https://example.org/news?a=1");
    if (which == 1) vf::Browser::OpenFile(page);
    if (which == 2) vf::Browser::OpenFile(vf::DataFolder() / "count.save");
}
