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

bool AtlasPage::UploadIfDecoded() {
    {
        const std::lock_guard lock(mutex);
        if (name || !decoding.valid() || decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return false;
    }
    Prepare();
    return true;
}

float AtlasPage::AlphaAt(Vec2 uv) {
    if (alpha.empty()) {
        const Pixels pixels = Pixels::FromPng(path);
        alpha.resize(pixels.bytes.size() / 4);
        for (size_t texel = 0; texel < alpha.size(); ++texel) alpha[texel] = pixels.bytes[4 * texel + 3];
    }
    const glm::ivec2 size(width, height);
    const glm::ivec2 texel = glm::clamp(glm::ivec2(uv * Vec2(size)), glm::ivec2(0), size - 1);
    return alpha[texel.y * size.x + texel.x] / 255.f;
}

void AtlasPage::ForgetInterest() {
    const std::lock_guard lock(mutex);
    wanted = false;
}

void AtlasPage::ReleaseUnlessWanted() {
    const std::lock_guard lock(mutex);
    if (wanted) return;
    decoding = {};
    alpha = {};
    Release();
}

}  // namespace vf
