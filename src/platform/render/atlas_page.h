#pragma once

#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "platform/render/texture.h"

namespace vf {

/// One packaged PNG. It is decoded in the background when preloaded (at once where no thread can start), or else
/// when it is first drawn.
class AtlasPage final : public Texture {
public:
    AtlasPage(std::string path, int width, int height, bool repeat)
        : Texture(width, height), path(std::move(path)), repeat(repeat) {}

    /// Safe on any thread.
    void Preload();
    /// Whether drawing it now would not have to wait for the decoder.
    bool IsReady();
    unsigned Prepare() override;
    /// Hands the page to GL if its background decoding has finished and it is not there yet; whether it did.
    bool UploadIfDecoded();
    float AlphaAt(Vec2 uv);

    /// Frees the page unless it has been preloaded since `ForgetInterest`. It loads again when it is needed.
    void ReleaseUnlessWanted();
    void ForgetInterest();

    /// Off until there is a window, since nothing is drawn every frame without one.
    static inline bool preloading = false;

private:
    const std::string path;
    const bool repeat;
    std::mutex mutex;
    /// The picture, then its mipmaps.
    std::future<std::vector<Pixels>> decoding;
    /// A byte for each texel, the top row first; empty until `AlphaAt` needs it. Touches need no colour, and the
    /// colours of a large page would hold four times as much.
    std::vector<uint8_t> alpha;
    bool wanted = false;
};

}  // namespace vf
