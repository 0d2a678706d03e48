/*
 * Decodes one video stream frame by frame and turns the wanted frame into RGBA. `Decode` seeks
 * when the frame lies behind or far ahead, decodes forward until `current` reaches it, and only
 * then converts, so frames passed on the way cost no conversion. The last decoded frame stays in
 * `Libav`, so asking for it again needs no decoding.
 */
#include "platform/video/video_decoder.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <stdexcept>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace vf {
namespace {

/// Decoding on to a frame that is no further ahead than this is cheaper than seeking.
constexpr std::int64_t kNearFrames = 15;
constexpr int kPixelBytes = 4;
/// The converter writes whole vectors, which may reach past the last pixel.
constexpr std::size_t kSpareBytes = 64;

int Check(int result) {
    if (result >= 0) return result;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> reason{};
    throw std::runtime_error(av_make_error_string(reason.data(), reason.size(), result));
}

}  // namespace

struct VideoDecoder::Libav {
    // Runs even when the decoder's constructor throws halfway, as `av` is complete by then;
    // pointers not yet set are null, which these calls accept.
    ~Libav() {
        sws_freeContext(converter);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&file);
    }

    AVFormatContext* file = nullptr;
    AVStream* stream = nullptr;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    SwsContext* converter = nullptr;
};

VideoDecoder::VideoDecoder(const std::filesystem::path& path) : av(std::make_unique<Libav>()) {
    av_log_set_level(AV_LOG_QUIET);
    Check(avformat_open_input(&av->file, path.c_str(), nullptr, nullptr));
    const AVCodec* codec = nullptr;
    av->stream = av->file->streams[Check(av_find_best_stream(av->file, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0))];
    av->codec = avcodec_alloc_context3(codec);
    Check(avcodec_parameters_to_context(av->codec, av->stream->codecpar));
    Check(avcodec_open2(av->codec, codec, nullptr));

    const AVDictionaryEntry* soundtrack = av_dict_get(av->file->metadata, "soundtrack", nullptr, 0);
    format = {av->codec->width, av->codec->height, av_q2d(av->stream->avg_frame_rate), av->stream->nb_frames,
              soundtrack ? soundtrack->value : ""};
    // The negated form also refuses a rate of NaN, which an average of 0/0 gives.
    if (!(format.width > 0 && format.height > 0 && format.frameRate > 0 && format.frames > 0)) {
        throw std::runtime_error("It has no pictures");
    }
}

VideoDecoder::~VideoDecoder() = default;

void VideoDecoder::Decode(std::int64_t frame, VideoPicture& picture) {
    // From frame 10, frames 10 to 25 are reached by decoding on, while 9 or 26 causes a seek.
    if (frame < current || frame > current + kNearFrames) Seek(frame);
    while (current < frame) DecodeNext();
    Convert(picture);
}

void VideoDecoder::Seek(std::int64_t frame) {
    const double ticks = static_cast<double>(frame) / format.frameRate / av_q2d(av->stream->time_base);
    // Lands on a key frame at or before the target, as later frames build on it; `Decode` steps on
    // from there.
    Check(av_seek_frame(av->file, av->stream->index, std::llround(ticks), AVSEEK_FLAG_BACKWARD));
    // Drops what the codec still holds from the old position, which would otherwise come out
    // first.
    avcodec_flush_buffers(av->codec);
    current = -1;
}

void VideoDecoder::DecodeNext() {
    int result = 0;
    while ((result = avcodec_receive_frame(av->codec, av->frame)) == AVERROR(EAGAIN)) {
        av_packet_unref(av->packet);
        if (av_read_frame(av->file, av->packet) < 0) {
            Check(avcodec_send_packet(av->codec, nullptr));  // Draws out the frames that the codec still holds.
        } else if (av->packet->stream_index == av->stream->index) {
            Check(avcodec_send_packet(av->codec, av->packet));
        }
    }
    // After the last frame the result is the end-of-file code, so asking for a frame past the end
    // throws.
    Check(result);
    const double seconds = static_cast<double>(av->frame->best_effort_timestamp) * av_q2d(av->stream->time_base);
    current = std::llround(seconds * format.frameRate);
}

void VideoDecoder::Convert(VideoPicture& picture) {
    const AVFrame& frame = *av->frame;
    av->converter =
        sws_getCachedContext(av->converter, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                             format.width, format.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!av->converter) throw std::runtime_error("Its pixel format is unknown");

    const std::array<int, 4> strides{format.width * kPixelBytes};
    // 640 by 360 takes 921,600 bytes and the 64 spare ones, so a picture's size is more than its
    // pixels need.
    picture.resize(static_cast<std::size_t>(strides[0]) * format.height + kSpareBytes);
    const std::array<std::uint8_t*, 4> planes{picture.data()};
    Check(sws_scale(av->converter, frame.data, frame.linesize, 0, frame.height, planes.data(), strides.data()));
}

}  // namespace vf
