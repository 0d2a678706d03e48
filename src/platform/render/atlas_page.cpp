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

float AtlasPage::AlphaAt(Vec2 uv) {
    if (readable.bytes.empty()) readable = Pixels::FromPng(path);
    const glm::ivec2 size(readable.width, readable.height);
    const glm::ivec2 texel = glm::clamp(glm::ivec2(uv * Vec2(size)), glm::ivec2(0), size - 1);
    return readable.bytes[4 * (texel.y * size.x + texel.x) + 3] / 255.f;
}

void AtlasPage::ForgetInterest() {
    const std::lock_guard lock(mutex);
    wanted = false;
}

void AtlasPage::ReleaseUnlessWanted() {
    const std::lock_guard lock(mutex);
    if (wanted) return;
    decoding = {};
    readable = {};
    Release();
}

}  // namespace vf
