#include "progress/save/cloud_blob.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "platform/codec/base64.h"
#include "platform/codec/compression.h"
#include "progress/save/save_format.h"

namespace vf {
namespace {

/// Noise alone would stop at the outermost layer, so it damages a sound copy at any of them.
std::string BlobFrom(FuzzedDataProvider& input) {
    const auto damaged = [&input](std::string bytes) {
        while (input.ConsumeBool()) {
            const auto position = input.ConsumeIntegralInRange<size_t>(0, bytes.size());
            const std::string patch = input.ConsumeRandomLengthString(32);
            bytes.replace(position, input.ConsumeBool() ? patch.size() : input.ConsumeIntegral<uint8_t>(), patch);
        }
        return bytes;
    };
    static const std::string sound = EncodeSave(Save());
    return damaged(EncodeBase64(damaged(Deflate(damaged(EncodeBase64(damaged(sound)))))));
}

}  // namespace
}  // namespace vf

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const auto accepted = vf::UnpackCloudBlob(vf::BlobFrom(input));
    if (accepted && !vf::UnpackCloudBlob(vf::PackCloudBlob(*accepted))) std::abort();
    return 0;
}
