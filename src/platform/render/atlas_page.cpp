#include "platform/render/atlas_page.h"

#include "platform/base/background.h"

namespace vf {
namespace {

/// The page's picture and its mipmaps, made here rather than by GL: the software rasterizer draws each of those
/// levels in a batch of its own, and a loading scene's bursts of them leave idle batches behind that hold on to
/// pages long after the game deleted them.
std::vector<Pixels> Decode(const std::string& path) {
    // Atlases are drawn at twice the canvas's size and their sprites are 8 texels apart, which two halvings respect.
    constexpr size_t kMipmaps = 2;
    std::vector<Pixels> levels{Pixels::FromPng(path)};
    while (levels.size() <= kMipmaps) levels.push_back(levels.back().Halved());
    return levels;
}

}  // namespace

void AtlasPage::Preload() {
    const std::lock_guard lock(mutex);
    wanted = true;
    if (preloading && !name && !decoding.valid()) decoding = RunInBackground([path = path] { return Decode(path); });
}

bool AtlasPage::IsReady() {
    const std::lock_guard lock(mutex);
    if (name || !preloading) return true;
    return decoding.valid() && decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

unsigned AtlasPage::Prepare() {
    if (name) return name;
    const std::lock_guard lock(mutex);
    const std::vector<Pixels> levels = decoding.valid() ? decoding.get() : Decode(path);
    Upload(levels.front().bytes.data(), repeat, std::span(levels).subspan(1));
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
