#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vf {

struct VideoFormat {
    int width = 0;
    int height = 0;
    double frameRate = 1;
    std::int64_t frames = 0;
    std::string soundtrack;  ///< The name of the audio clip that plays along, or "".
};

/// RGBA bytes, top row first.
using VideoPicture = std::vector<std::uint8_t>;

/// Gives any frame of a video file, most cheaply the one after the last. Throws `std::runtime_error` for a file that
/// is missing or damaged.
class VideoDecoder {
public:
    explicit VideoDecoder(const std::filesystem::path& path);
    ~VideoDecoder();

    const VideoFormat& Format() const { return format; }
    void Decode(std::int64_t frame, VideoPicture& picture);

private:
    struct Libav;

    void Seek(std::int64_t frame);
    void DecodeNext();
    void Convert(VideoPicture& picture);

    std::unique_ptr<Libav> av;
    VideoFormat format;
    std::int64_t current = -1;  ///< The frame that was decoded last.
};

}  // namespace vf
