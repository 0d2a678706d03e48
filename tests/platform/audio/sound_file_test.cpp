/*
 * Writes a second of stereo sound as WAV and as Vorbis, opens each file both by path and from its
 * bytes, and requires the two readers to agree to the bit. Broken bytes are tried last: the
 * constructor does not throw but leaves a message in Error, and Read still fills the buffer with
 * silence, so a caller can go on without a special case.
 */
#include "platform/audio/sound_file.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sndfile.h>

#include "platform/storage/files.h"
#include "platform/storage/temp_folder.h"

namespace vf {
namespace {

/// A file read into memory decodes as the file does, from its start and after a seek, so that a thread can decode
/// it without the file system.
TEST(SoundFile, DecodesAFileReadIntoMemoryAsTheFile) {
    const TempFolder folder;
    constexpr std::int64_t kSeek = 30'000;
    for (const int format : {SF_FORMAT_WAV | SF_FORMAT_FLOAT, SF_FORMAT_OGG | SF_FORMAT_VORBIS}) {
        const auto path = folder.path / std::to_string(format);
        SF_INFO info{.samplerate = kMixRate, .channels = 2, .format = format};
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
        // A rising tone, and the right channel its own, so that a wrong place or channel shows.
        std::vector<double> wave(2 * kMixRate);
        // Left and right samples alternate in the buffer, so a frame's pair starts at 2 * frame,
        // and the count handed to the library is half the buffer's size.
        for (std::size_t frame = 0; frame < wave.size() / 2; ++frame) {
            const double time = static_cast<double>(frame) / kMixRate;
            for (const std::size_t channel : {0, 1})
                wave[2 * frame + channel] =
                    0.4 * std::sin(2 * std::numbers::pi * (300 + 200 * time + 50.0 * channel) * time);
        }
        sf_writef_double(file, wave.data(), std::ssize(wave) / 2);
        sf_close(file);

        SoundFile fromPath(path);
        // The bytes are handed over in a shared pointer to const, so that the reader can hold on
        // to them without a copy of its own.
        SoundFile fromMemory(std::make_shared<const std::string>(*ReadFile(path)));
        ASSERT_EQ(fromMemory.Error(), "") << format;
        EXPECT_EQ(fromMemory.Format().samples, fromPath.Format().samples) << format;
        EXPECT_EQ(fromMemory.Format().compressed, fromPath.Format().compressed) << format;
        for (const bool seeked : {false, true}) {
            if (seeked) {
                // The first pass has read 4,096 samples by now, so this is a jump ahead. From
                // 30,000 of 44,100 there is still enough left to fill the buffer again.
                fromPath.Seek(kSeek);
                fromMemory.Seek(kSeek);
            }
            std::vector<StereoSample> expected(4096), heard(4096);
            fromPath.Read(expected);
            fromMemory.Read(heard);
            for (std::size_t i = 0; i < heard.size(); ++i) {
                // Exact equality, as both sides run the same decoder over the same bytes. Any
                // difference would come from the way they are read.
                ASSERT_EQ(heard[i].left, expected[i].left) << format << (seeked ? " after the seek" : "") << " " << i;
                ASSERT_EQ(heard[i].right, expected[i].right) << format << (seeked ? " after the seek" : "") << " " << i;
            }
        }
    }

    for (const std::string& bytes : {std::string(), std::string("OggS, but no more than that")}) {
        SoundFile broken(std::make_shared<const std::string>(bytes));
        EXPECT_NE(broken.Error(), "") << bytes;
        // Filled with ones, so that a zero afterwards proves that Read wrote it and did not just
        // leave the buffer alone.
        std::vector<StereoSample> heard(16, {1, 1});
        broken.Read(heard);
        EXPECT_EQ(heard[0].left, 0) << bytes;
    }
}

}  // namespace
}  // namespace vf
