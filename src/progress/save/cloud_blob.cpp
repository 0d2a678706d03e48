#include "progress/save/cloud_blob.h"

#include <cstddef>
#include <utility>

#include "platform/codec/base64.h"
#include "platform/codec/compression.h"
#include "platform/storage/nrbf/document.h"
#include "progress/save/save_format.h"

namespace vf {
namespace {

/// Far more than a finished game's record needs.
constexpr size_t kMaxInflatedBytes = 16 << 20;

}  // namespace

std::string PackCloudBlob(const Save& save) { return EncodeBase64(Deflate(EncodeBase64(EncodeSave(save)))); }

std::optional<Save> UnpackCloudBlob(std::string_view blob) try {
    const auto stream = DecodeBase64(blob);
    const auto text = stream ? Inflate(*stream, kMaxInflatedBytes) : std::nullopt;
    const auto bytes = text ? DecodeBase64(*text) : std::nullopt;
    if (!bytes) return std::nullopt;

    DecodedSave decoded = DecodeSave(*bytes);
    // The next read of the save file would replace a demonstration build's record by an empty one.
    if (!decoded.intact || decoded.save.betaSave) return std::nullopt;
    return std::move(decoded.save);
} catch (const nrbf::FormatError&) {
    return std::nullopt;
}

}  // namespace vf
