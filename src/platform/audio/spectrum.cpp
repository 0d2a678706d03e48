#include "platform/audio/spectrum.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include <kiss_fftr.h>

#include "platform/base/owned.h"

namespace vf {
namespace {

constexpr std::array kBlackmanHarris = {0.35875, -0.48829, 0.14128, -0.01168};

/// Scaled so that the transform gives amplitudes.
std::array<float, kSpectrumWindow> MakeWindow() {
    std::array<float, kSpectrumWindow> window{};
    for (std::size_t i = 0; i < kSpectrumWindow; ++i) {
        const double angle = 2 * std::numbers::pi * static_cast<double>(i) / kSpectrumWindow;
        double weight = 0;
        for (int order = 0; const double term : kBlackmanHarris) weight += term * std::cos(angle * order++);
        window[i] = static_cast<float>(weight / (kBlackmanHarris[0] * kSpectrumBins));
    }
    return window;
}

}  // namespace

void MeasureSpectrum(std::span<const float, kSpectrumWindow> samples, std::span<float, kSpectrumBins> bins) {
    static const auto window = MakeWindow();
    static const Owned<kiss_fftr_state, std::free> transform(kiss_fftr_alloc(kSpectrumWindow, 0, nullptr, nullptr));

    std::array<float, kSpectrumWindow> windowed;
    for (std::size_t i = 0; i < kSpectrumWindow; ++i) windowed[i] = samples[i] * window[i];
    std::array<kiss_fft_cpx, kSpectrumBins + 1> waves;
    kiss_fftr(transform.get(), windowed.data(), waves.data());
    // In double the squares of floats are exact and cannot overflow, so this is what `std::hypot` gives, without
    // the cost of its guards.
    for (std::size_t i = 0; i < kSpectrumBins; ++i) {
        const double real = waves[i].r, imaginary = waves[i].i;
        bins[i] = static_cast<float>(std::sqrt(real * real + imaginary * imaginary));
    }
}

}  // namespace vf
