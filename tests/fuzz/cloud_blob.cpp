#include "progress/save/cloud_blob.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "mutation.h"
#include "platform/codec/base64.h"
#include "platform/codec/compression.h"

// A blob is a save file in Base64, in a zlib stream, in Base64 again. A change to the outer layers alone would seldom
// get past the stream's checksum, so mutations happen at any layer and are wrapped up again.

namespace vf {
namespace {

/// Larger than any save that the seeds grow into.
constexpr size_t kMaxInflatedBytes = 1 << 20;

/// The blob, then each layer inside it as far as they unwrap.
std::vector<std::string> Unwrapped(std::string blob) {
    std::vector<std::string> layers{std::move(blob)};
    auto stream = DecodeBase64(layers.back());
    if (!stream) return layers;
    layers.push_back(std::move(*stream));
    auto text = Inflate(layers.back(), kMaxInflatedBytes);
    if (!text) return layers;
    layers.push_back(std::move(*text));
    auto bytes = DecodeBase64(layers.back());
    if (bytes) layers.push_back(std::move(*bytes));
    return layers;
}

/// Layer `depth` made from the one inside it.
std::string Wrapped(const std::string& inner, size_t depth) {
    return depth == 1 ? Deflate(inner) : EncodeBase64(inner);
}

}  // namespace
}  // namespace vf

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
    auto layers = vf::Unwrapped({reinterpret_cast<const char*>(data), size});
    const size_t depth = seed % layers.size();
    layers[depth] = vf::Mutated(std::move(layers[depth]));
    for (size_t outer = depth; outer-- > 0;) layers[outer] = vf::Wrapped(layers[outer + 1], outer);
    return vf::Emit(layers[0], data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto accepted = vf::UnpackCloudBlob({reinterpret_cast<const char*>(data), size});
    if (accepted && !vf::UnpackCloudBlob(vf::PackCloudBlob(*accepted))) std::abort();
    return 0;
}
