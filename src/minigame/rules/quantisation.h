#pragma once

namespace vf {

/// The coarsest grid that a beat lies on, by which rocks and hands are coloured.
enum class Quantisation { Whole, Half, Third, Quarter, Finer };

Quantisation Quantise(float beat);

}  // namespace vf
