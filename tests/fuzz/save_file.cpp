#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/storage/nrbf/document.h"
#include "progress/save/save_format.h"

namespace vf {
namespace {

/// The file that a save of what was read would write; empty when it is refused.
std::string Resaved(std::string_view bytes) try {
    return EncodeSave(DecodeSave(bytes).save);
} catch (const nrbf::FormatError&) {
    return "";
}

}  // namespace
}  // namespace vf

/// Whatever file is read, saving it again and reading that back changes nothing more.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string resaved = vf::Resaved(bytes);
    if (!resaved.empty() && resaved != bytes && vf::Resaved(resaved) != resaved) std::abort();
    return 0;
}
