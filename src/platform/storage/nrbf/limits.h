#pragma once

#include <cstddef>

// What a reader takes from one stream. A writer keeps to the same, so that what it writes can always be read back.
namespace vf::nrbf {

/// The largest stream, in bytes: a file beyond it is not even read.
inline constexpr std::size_t kMaxStreamBytes = 64 << 20;
/// Members and elements in a stream: a run of nulls costs it no bytes.
inline constexpr std::size_t kMaxValues = 1'000'000;
inline constexpr std::size_t kMaxMapEntries = 20'000;
inline constexpr int kMaxDepth = 32;

}  // namespace vf::nrbf
