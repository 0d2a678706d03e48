/*
 * Plays a real clip through the player, and below it through the feed and the decoder that supply
 * its pictures. The player tests step audio and scene by hand at 60 frames a second and watch
 * time, picture, sound and events. The feed tests ask for pictures out of order, drop a feed in
 * the middle of its work and cut a file short. The clip runs for 6 seconds at 30 pictures a
 * second, so two steps make one picture.
 */
#include "platform/video/video_player.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/assets.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_output.h"
#include "platform/base/detached.h"
#include "platform/render/draw_list.h"
#include "platform/render/submit.h"
#include "platform/render/window.h"
#include "platform/scene/world.h"
#include "platform/storage/temp_folder.h"

namespace vf {
namespace {

const VideoClip kAdvert{"video/advert"};

// Collects the player's events in one string, so that a test can check their number and their
// order at once.
class VideoPlayerTest : public testing::Test {
protected:
    VideoPlayerTest() {
        player.SetClip(kAdvert);
        player.onPrepared.Listen(player, [this] { events += "prepared "; });
        player.onEnded.Listen(player, [this] { events += "ended "; });
    }
    ~VideoPlayerTest() override {
        // The scene goes before the audio is closed, so that nothing in it is left using sound
        // that is already gone.
        World::Clear(true);
        Audio::Close();
    }

    /// Returns the loudest sample of those frames.
    static float RunFrames(int count) {
        float peak = 0;
        while (count-- > 0) {
            Audio::Advance(1.0 / 60);
            // Only the left channel is looked at, and only upwards from 0, which is enough to tell
            // sound from silence.
            for (const StereoSample& sample : AudioOutput::Get().LastMix()) peak = std::max(peak, sample.left);
            World::RunStarts();
            World::RunUpdates();
            World::RunLateUpdates();
        }
        return peak;
    }

    VideoPlayer& player = Object::Create("Video").Add<VideoPlayer>();
    std::string events;
};

TEST_F(VideoPlayerTest, PlaysWithSoundAndEndsOnce) {
    player.Play();
    EXPECT_EQ(player.Length(), 6);
    EXPECT_GT(RunFrames(61), 0.1);
    // The first step only sets the clip going, so 61 steps make one second.
    EXPECT_NEAR(player.Time(), 1, 1e-6);

    player.SetTime(0);
    // Setting the time does not change the picture at once: number 30 stays until the next step.
    // Two steps later the clip is at 2/60 of a second, which is picture 1.
    EXPECT_EQ(player.Frame(), 30);
    RunFrames(2);
    EXPECT_EQ(player.Frame(), 1);

    player.output = player.Owner().Add<AudioSource>();
    player.output->SetVolume(0);
    RunFrames(2);
    // With the two steps before it and the two after the jump, this makes 359 of the clip's 360,
    // so the end must not have been reported yet.
    EXPECT_EQ(RunFrames(355), 0);
    EXPECT_EQ(events, "prepared ");
    RunFrames(30);
    EXPECT_EQ(events, "prepared ended ");
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(VideoPlayerTest, LoopsFromAGivenFrame) {
    player.loop = true;
    player.Play();
    // Picture 150 is at 5 seconds, so 61 steps lead just to the end and round to the start, and 20
    // more reach picture 10. Going round does not count as ending.
    player.SetFrame(150);
    RunFrames(61);
    EXPECT_GT(RunFrames(20), 0.1);
    EXPECT_EQ(player.Frame(), 10);
    EXPECT_EQ(events, "prepared ");
}

TEST_F(VideoPlayerTest, OneThatCannotPlayCountsAsEnded) {
    player.SetClip({"video/nothing"});
    // Looping must not keep a clip that cannot be played from ending, or whoever waits for the end
    // would wait for good.
    player.loop = true;
    player.Play();
    RunFrames(3);
    EXPECT_EQ(events, "prepared ended ");
    EXPECT_TRUE(player.HasFailed());
}

TEST_F(VideoPlayerTest, DrawsTheFrameOfItsTimeUpright) {
    Window::RequireContext();
    RenderTexture target(540, 960);
    VideoDecoder decoder(*kAdvert.Locate());
    VideoPicture expected;
    player.Play();
    // The pictures' bytes change hands between the texture and the decoder, so each is drawn from fresh ones.
    // The time starts with the frame after the first, and two frames show each picture.
    int run = 0;
    for (const int frame : {30, 60, 61, 75}) {
        // The exchange keeps the total of steps so far and runs only the difference: 61 steps to
        // picture 30, then 60, 2 and 28.
        RunFrames(2 * frame + 1 - std::exchange(run, 2 * frame + 1));
        DrawList list;
        player.Draw(list);
        Submit(list, Pass::Onto(target, Rect::Around(player.size)));

        decoder.Decode(frame, expected);
        const Pixels drawn = target.Read();
        EXPECT_TRUE(std::equal(drawn.bytes.begin(), drawn.bytes.end(), expected.begin())) << "frame " << frame;
    }
}

TEST(VideoFeed, JumpsGiveThePicturesThatPlayingDoes) {
    const std::vector<int> jumps = {179, 0, 44, 45, 31, 178, 14};
    VideoDecoder decoder(*kAdvert.Locate());
    std::vector<VideoPicture> played(decoder.Format().frames);
    VideoPicture picture;
    for (int frame = 0; frame < std::ssize(played); ++frame) {
        // Only the pictures that the jumps ask for are kept. The others still have to be decoded
        // in turn, but they share one buffer.
        decoder.Decode(frame, std::ranges::count(jumps, frame) ? played[frame] : picture);
    }

    VideoFeed feed(*kAdvert.Locate(), VideoFeed::Decoding::Ahead);
    const auto await = [&] {
        while (!feed.Take(picture) && feed.Error().empty()) std::this_thread::yield();
    };
    // The feed offers a picture before any is asked for. It is taken here so that it is not
    // mistaken for the first jump's.
    await();
    for (const int frame : jumps) {
        feed.Want(frame);
        await();
        EXPECT_TRUE(picture == played[frame]) << "frame " << frame;
    }
}

TEST(VideoFeed, DroppingOneDoesNotWaitForThePictureInHand) {
    using Clock = std::chrono::steady_clock;
    constexpr int kLastFrame = 179;
    VideoPicture picture;
    const Clock::time_point start = Clock::now();
    // Decoding this picture once, outside any feed, gives the measure for the limits below, so
    // they hold on slow and fast machines alike.
    VideoDecoder(*kAdvert.Locate()).Decode(kLastFrame, picture);
    const Clock::duration decoding = Clock::now() - start;
    // Linux lists a process's threads in this folder, one entry for each.
    const auto threads = [] { return std::ranges::distance(std::filesystem::directory_iterator("/proc/self/task")); };
    const auto threadsBefore = threads();

    auto feed = std::make_unique<VideoFeed>(*kAdvert.Locate(), VideoFeed::Decoding::Ahead);
    while (!feed->IsPrepared()) std::this_thread::yield();
    feed->Want(kLastFrame);
    // A tenth of the decoding time lets the work begin but not finish, so the feed is dropped
    // while it is busy.
    std::this_thread::sleep_for(decoding / 10);
    const Clock::time_point dropped = Clock::now();
    feed = nullptr;
    EXPECT_LT(Clock::now() - dropped, decoding / 4);

    // The game waits for it when it closes.
    JoinDetached(std::chrono::seconds(10));
    EXPECT_EQ(threads(), threadsBefore);
}

TEST(VideoFeed, ReportsAFileThatIsCutShort) {
    const TempFolder folder;
    const std::filesystem::path path = folder.path / "cut.mp4";
    std::filesystem::copy_file(*kAdvert.Locate(), path);
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
    // Decoding happens within Take here, so one call gives the final answer and no waiting loop is
    // needed.
    VideoFeed feed(path, VideoFeed::Decoding::OnTake);
    VideoPicture picture;
    // Picture 170 of 180 is near the end, in the part that was cut off.
    feed.Want(170);
    EXPECT_FALSE(feed.Take(picture));
    EXPECT_NE(feed.Error(), "");

    std::filesystem::resize_file(path, 100);
    EXPECT_THROW(VideoDecoder{path}, std::runtime_error);
}

TEST(VideoClips, AllOpenAndHaveTheirSoundtracks) {
    for (const std::string& file : Assets::List("video", ".mp4")) {
        const std::string soundtrack = VideoDecoder(*Assets::Locate(file)).Format().soundtrack;
        // A clip may have no soundtrack, but one that it names must be readable.
        EXPECT_TRUE(soundtrack.empty() || AudioClip::Named(soundtrack).IsReadable()) << file << ": " << soundtrack;
    }
}

}  // namespace
}  // namespace vf
