#pragma once

#include <cstddef>
#include <span>

namespace vf {

constexpr std::size_t kSpectrumBins = 1024;
constexpr std::size_t kSpectrumWindow = 2 * kSpectrumBins;

/// The amplitudes of `samples` under a Blackman-Harris window, in even steps from 0 Hz up to half the sample rate.
/// A sine at full scale reads 1.
void MeasureSpectrum(std::span<const float, kSpectrumWindow> samples, std::span<float, kSpectrumBins> bins);

}  // namespace vf
