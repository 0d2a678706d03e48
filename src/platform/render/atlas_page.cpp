#include "platform/render/atlas_page.h"

namespace vf {

void AtlasPage::Preload() {
    const std::lock_guard lock(mutex);
    wanted = true;
    if (preloading && !name && !decoding.valid()) decoding = std::async(std::launch::async, Pixels::FromPng, path);
}

bool AtlasPage::IsReady() {
    const std::lock_guard lock(mutex);
    if (name || !preloading) return true;
    return decoding.valid() && decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

unsigned AtlasPage::Prepare() {
    if (name) return name;
    const std::lock_guard lock(mutex);
    const Pixels pixels = decoding.valid() ? decoding.get() : Pixels::FromPng(path);
    Upload(pixels.bytes.data(), repeat, true);
    return name;
}

void AtlasPage::ForgetInterest() {
    const std::lock_guard lock(mutex);
    wanted = false;
}

void AtlasPage::ReleaseUnlessWanted() {
    const std::lock_guard lock(mutex);
    if (wanted) return;
    decoding = {};
    Release();
}

}  // namespace vf
