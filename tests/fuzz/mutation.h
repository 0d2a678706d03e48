#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

// libFuzzer's own mutations, for targets whose inputs wrap the text that matters in an encoding.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace vf {

/// `bytes` after one of libFuzzer's usual mutations, longer by at most `growth` bytes.
inline std::string Mutated(std::string bytes, size_t growth = 64) {
    const size_t size = bytes.size();
    bytes.resize(size + growth);
    bytes.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(bytes.data()), size, bytes.size()));
    return bytes;
}

/// Hands `input` back to libFuzzer, or mutates the old input plainly when the new one would be too long.
inline size_t Emit(const std::string& input, uint8_t* data, size_t size, size_t maxSize) {
    if (input.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::ranges::copy(input, data);
    return input.size();
}

}  // namespace vf
