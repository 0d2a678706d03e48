/*
 * Runs a pacer through 300 simulated seconds of cards that ask for buffers late, in bursts and
 * slightly off the clock's speed. Each request hands Next a time and a size, and the spans that
 * come back must join end to start and stay near the time at which they are due.
 */
#include "platform/audio/device_pacer.h"

#include <cmath>
#include <random>

#include <gtest/gtest.h>

namespace vf {
namespace {

struct Card {
    int bufferSamples;
    double speed;     ///< Of its crystal, against the frame clock.
    int burst;        ///< Buffers that it asks for at a time.
    double dropsOut;  ///< Seconds for which it stalls, once.
};

TEST(DevicePacer, KeepsAWholeSongOnTheClockWithoutGaps) {
    constexpr double kSongSeconds = 300;
    constexpr double kDropOutAt = 100;
    for (const Card card : {Card{256, 1.0005, 1, 0}, Card{512, 0.9995, 4, 0}, Card{1024, 1.0001, 2, 0.2}}) {
        DevicePacer pacer;
        std::minstd_rand dice;
        std::uniform_real_distribution lateness(0.0, 0.004);
        const double length = card.bufferSamples / (kMixRate * card.speed);
        double end = 0;
        for (int buffer = 0; buffer * length < kSongSeconds; ++buffer) {
            // The buffers of a burst share the time of its first: in bursts of 4, buffers 4 to 7
            // are all asked for at 4 * length.
            const double played = (buffer - buffer % card.burst) * length;
            const double due = played + (played > kDropOutAt ? card.dropsOut : 0);
            const MixSpan span = pacer.Next(due + lateness(dice), card.bufferSamples);
            // The first second goes unchecked, as does, for the card that stalls, the time from
            // 100 to 101 s, where the spans may jump.
            const bool settled = played > 1 && (card.dropsOut == 0 || std::abs(played - kDropOutAt - 0.5) > 0.5);
            if (settled) ASSERT_EQ(span.start, end) << "a gap at " << played << " s of " << card.bufferSamples;
            end = span.start + span.perSample * card.bufferSamples;
            if (settled && buffer % card.burst == card.burst - 1) ASSERT_NEAR(end, due, 0.006) << played;
        }
    }
}

}  // namespace
}  // namespace vf
